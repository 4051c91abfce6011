#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {

// An ordered callback list whose subscribers are components: a destroyed subscriber is never called.
template <class... Args>
class ListenerList {
 public:
  void Add(Component& subscriber, std::function<void(Args...)> callback) {
    entries_.push_back({HandleOf(subscriber), std::move(callback)});
  }
  void Remove(const Component& subscriber) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner.Get() == &subscriber; });
  }
  bool HasSubscribers() {
    Prune();
    return !entries_.empty();
  }
  std::size_t Count() {
    Prune();
    return entries_.size();
  }
  void Invoke(Args... args) {
    Prune();
    // A callback may subscribe others; those wait for the next invocation.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
      if (entries_[i].owner) {
        auto callback = entries_[i].callback;
        callback(args...);
      }
    }
  }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Handle<Component> owner;
    std::function<void(Args...)> callback;
  };
  void Prune() {
    std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
  }
  std::vector<Entry> entries_;
};

}  // namespace engine
