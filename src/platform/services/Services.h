#pragma once

#include <memory>

#include "platform/net/HttpClient.h"
#include "platform/scene/HookOwner.h"
#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameServices.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/ShareSheet.h"

namespace engine {

class Runtime;

// The platform's providers a runtime serves the game with. None is mandatory: a provider left out (or
// set empty) is its null provider, which answers every call with the failure the service would give.
// A provider installed once the record serves a runtime is attached to it as it is installed.
class Services {
 public:
  Services();
  Services(Services&&) noexcept;
  Services& operator=(Services&&) noexcept;
  ~Services();

  Services& SetHttp(std::unique_ptr<HttpClient> http);
  Services& SetGames(std::unique_ptr<GameServices> games);
  Services& SetAds(std::unique_ptr<Advertising> ads);
  Services& SetTracking(std::unique_ptr<Analytics> tracking);
  Services& SetLinks(std::unique_ptr<LinkOpener> links);
  Services& SetSharing(std::unique_ptr<ShareSheet> sharing);

  HttpClient& Http() const { return *http_; }
  GameServices& Games() const { return *games_; }
  Advertising& Ads() const { return *ads_; }
  Analytics& Tracking() const { return *tracking_; }
  LinkOpener& Links() const { return *links_; }
  ShareSheet& Sharing() const { return *sharing_; }

  // Tells the providers that draw (views, videos, notices) which runtime they serve, now and from then
  // on.
  void Attach(Runtime& runtime);
  // Delivers every provider's pending replies: HTTP, game services, advertising, analytics, sharing.
  void Poll();

  // The record as an owner: what reaches only the runtime and its providers (never a component) is
  // registered under it and ends with the record.
  HookOwner AsOwner() const { return {this, lifetime_}; }

 private:
  template <class Null, class Provider>
  void Install(std::unique_ptr<Provider>& slot, std::unique_ptr<Provider> given);

  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
  Runtime* runtime_ = nullptr;  // the runtime served, once attached
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<GameServices> games_;
  std::unique_ptr<Advertising> ads_;
  std::unique_ptr<Analytics> tracking_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<ShareSheet> sharing_;
};

}  // namespace engine
