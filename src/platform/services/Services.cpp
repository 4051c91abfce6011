#include "platform/services/Services.h"

#include "platform/net/NullHttpClient.h"
#include "platform/services/NullAdvertising.h"
#include "platform/services/NullAnalytics.h"
#include "platform/services/NullGameServices.h"

namespace engine {

Services::Services()
    : http_(std::make_unique<NullHttpClient>()),
      games_(std::make_unique<NullGameServices>()),
      ads_(std::make_unique<NullAdvertising>()),
      tracking_(std::make_unique<NullAnalytics>()) {}

Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services& Services::SetHttp(std::unique_ptr<HttpClient> http) {
  http_ = http ? std::move(http) : std::make_unique<NullHttpClient>();
  return *this;
}

Services& Services::SetGames(std::unique_ptr<GameServices> games) {
  games_ = games ? std::move(games) : std::make_unique<NullGameServices>();
  return *this;
}

Services& Services::SetAds(std::unique_ptr<Advertising> ads) {
  ads_ = ads ? std::move(ads) : std::make_unique<NullAdvertising>();
  return *this;
}

Services& Services::SetTracking(std::unique_ptr<Analytics> tracking) {
  tracking_ = tracking ? std::move(tracking) : std::make_unique<NullAnalytics>();
  return *this;
}

void Services::Attach(Runtime& runtime) {
  games_->Attach(runtime);
  ads_->Attach(runtime);
}

void Services::Poll() {
  http_->Poll();
  games_->Poll();
  ads_->Poll();
  tracking_->Poll();
}

}  // namespace engine
