#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/scene/HookList.h"
#include "platform/scene/HookOwner.h"

namespace engine {

// An ordered callback list for the game's events: every subscriber names its owner and is never called
// once that owner is gone. A callback may subscribe others, who wait for the next invocation, or
// unsubscribe one, who is then not called again.
template <class... Args>
class ListenerList {
 public:
  void Add(HookOwner subscriber, std::function<void(Args...)> callback) {
    hooks_.Add(std::move(subscriber), std::move(callback));
  }
  // Ends every subscription of the owner.
  void Remove(const void* subscriber) { hooks_.Remove(subscriber); }
  bool HasSubscribers() const { return hooks_.Count() > 0; }
  std::size_t Count() const { return hooks_.Count(); }
  void Invoke(Args... args) { hooks_.RunAll(args...); }

 private:
  HookList<void(Args...)> hooks_;
};

}  // namespace engine
