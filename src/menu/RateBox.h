#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace brinewick {

class MenuManager;

// The rate prompt: rate now (the store page, then never again), later (again twelve visits on) or
// no thanks (never again).
class RateBox : public engine::Component {
 public:
  static constexpr const char* STORE_LINK = "market://details?id=";

  MenuManager* menuMG = nullptr;
  std::string packageId;  // GameConfig::packageId
  // Opens a link on the platform; the result is not checked (nothing happens without it).
  std::function<void(const std::string& url)> openUrl;

  void NoThanksButton();
  void LaterButton();
  void RateNowButton();

 protected:
  void Started() override;
};

}  // namespace brinewick
