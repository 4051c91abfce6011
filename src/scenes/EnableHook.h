#pragma once

#include <functional>
#include <utility>

#include "platform/scene/Component.h"

namespace brinewick {

// Scene wiring run each time its object becomes active (one of two twins hiding the other); what it
// touches it holds by handle.
class EnableHook : public engine::Component {
 public:
  explicit EnableHook(std::function<void()> onEnable) : onEnable_(std::move(onEnable)) {}

 protected:
  void Enabled() override { onEnable_(); }

 private:
  std::function<void()> onEnable_;
};

}  // namespace brinewick
