/*
 * Keeps one provider per service in a slot that starts with a null provider and is never left
 * empty by a setter. The setters go through Install, which swaps the provider and attaches it if a
 * runtime is already known, while Attach remembers the runtime and hands it to the providers held
 * by then. Installing and attaching can therefore come in either order. Poll gives the providers
 * their turn to deliver what is pending.
 */
#include "platform/services/Services.h"

#include "platform/net/NullHttpClient.h"
#include "platform/services/NullAdvertising.h"
#include "platform/services/NullAnalytics.h"
#include "platform/services/NullGameServices.h"
#include "platform/services/NullLinkOpener.h"
#include "platform/services/NullShareSheet.h"

namespace engine {

Services::Services()
    : http_(std::make_unique<NullHttpClient>()),
      games_(std::make_unique<NullGameServices>()),
      ads_(std::make_unique<NullAdvertising>()),
      tracking_(std::make_unique<NullAnalytics>()),
      links_(std::make_unique<NullLinkOpener>()),
      sharing_(std::make_unique<NullShareSheet>()) {}

Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

// A provider given empty is the service's null provider; one that draws is attached to the runtime served.
template <class Null, class Provider>
void Services::Install(std::unique_ptr<Provider>& slot, std::unique_ptr<Provider> given) {
  // Replacing the slot destroys the old provider, so a reference taken earlier from Games() or
  // another getter dangles afterwards.
  slot = given ? std::move(given) : std::make_unique<Null>();
  // Analytics declares no Attach, so for its slot this block is dropped at compile time instead of
  // failing to build.
  if constexpr (requires { slot->Attach(*runtime_); }) {
    if (runtime_) slot->Attach(*runtime_);
  }
}

Services& Services::SetHttp(std::unique_ptr<HttpClient> http) {
  Install<NullHttpClient>(http_, std::move(http));
  return *this;
}

Services& Services::SetGames(std::unique_ptr<GameServices> games) {
  Install<NullGameServices>(games_, std::move(games));
  return *this;
}

Services& Services::SetAds(std::unique_ptr<Advertising> ads) {
  Install<NullAdvertising>(ads_, std::move(ads));
  return *this;
}

Services& Services::SetTracking(std::unique_ptr<Analytics> tracking) {
  Install<NullAnalytics>(tracking_, std::move(tracking));
  return *this;
}

Services& Services::SetLinks(std::unique_ptr<LinkOpener> links) {
  Install<NullLinkOpener>(links_, std::move(links));
  return *this;
}

Services& Services::SetSharing(std::unique_ptr<ShareSheet> sharing) {
  Install<NullShareSheet>(sharing_, std::move(sharing));
  return *this;
}

void Services::Attach(Runtime& runtime) {
  runtime_ = &runtime;
  games_->Attach(runtime);
  ads_->Attach(runtime);
  links_->Attach(runtime);
  sharing_->Attach(runtime);
}

void Services::Poll() {
  http_->Poll();
  games_->Poll();
  ads_->Poll();
  tracking_->Poll();
  sharing_->Poll();
}

}  // namespace engine
