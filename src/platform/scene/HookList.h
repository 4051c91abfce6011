#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/scene/HookOwner.h"

namespace engine {

template <class Signature>
class HookList;

// An ordered list of hooks, each named by its owner, so that adding one never drops another. Hooks run
// in the order they were added; one added while the list runs waits for the next run, one removed
// while it runs is not called again.
template <class R, class... Args>
class HookList<R(Args...)> {
 public:
  using Call = std::function<R(Args...)>;

  void Add(HookOwner owner, Call call) { entries_.push_back({std::move(owner), std::move(call), false}); }
  // Ends every hook of the owner.
  void Remove(const void* owner) {
    for (Entry& entry : entries_) {
      if (entry.owner.Key() == owner) entry.removed = true;
    }
    Prune();
  }
  bool Has(const void* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner.Key() == owner && Live(e); });
  }
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), Live));
  }

  // Runs every hook in order.
  void RunAll(Args... args)
    requires std::is_void_v<R>
  {
    Run([&](const Call& call) {
      call(args...);
      return false;
    });
  }
  // Runs the hooks in order until one answers true; tells whether one did.
  bool RunUntilTaken(Args... args)
    requires std::is_same_v<R, bool>
  {
    return Run([&](const Call& call) { return call(args...); });
  }

 private:
  struct Entry {
    HookOwner owner;
    Call call;
    bool removed;
  };

  static bool Live(const Entry& entry) { return !entry.removed && entry.owner.Alive(); }

  template <class Invoke>
  bool Run(const Invoke& invoke) {
    Prune();
    ++running_;
    bool taken = false;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && !taken; ++i) {
      if (!Live(entries_[i])) continue;
      taken = invoke(entries_[i].call);  // a deque: hooks added meanwhile move no entry
    }
    --running_;
    Prune();
    return taken;
  }

  void Prune() {
    if (running_ == 0) std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
  }

  std::deque<Entry> entries_;
  int running_ = 0;
};

}  // namespace engine
