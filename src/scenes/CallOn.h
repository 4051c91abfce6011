#pragma once

#include <functional>

#include "platform/scene/Handle.h"

namespace brinewick {

// A button's action: calls `action` on `target` while it lives, and nothing once it is gone.
template <class T>
std::function<void()> CallOn(T& target, void (T::*action)()) {
  return [handle = engine::HandleOf(target), action] {
    if (T* live = handle.Get()) (live->*action)();
  };
}

}  // namespace brinewick
