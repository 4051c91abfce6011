#pragma once

#include <functional>
#include <utility>

#include "platform/scene/HookOwner.h"

namespace engine {

// A callback tied to whoever is waiting for it: calling it once its owner has gone does nothing, so a
// service's answer that arrives late never reaches a destroyed component.
template <class... Args>
class Reply {
 public:
  Reply() = default;
  Reply(HookOwner owner, std::function<void(Args...)> call) : owner_(std::move(owner)), call_(std::move(call)) {}

  const HookOwner& Owner() const { return owner_; }
  // The call is there and its owner is alive.
  explicit operator bool() const { return call_ && owner_.Alive(); }
  void operator()(Args... args) const {
    if (*this) call_(std::forward<Args>(args)...);
  }

 private:
  HookOwner owner_;
  std::function<void(Args...)> call_;
};

}  // namespace engine
