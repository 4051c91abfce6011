#pragma once

#include <functional>
#include <utility>

#include "platform/scene/HookList.h"
#include "platform/services/Advertising.h"

namespace engine {

// An advertising provider's listeners, each ended by its owner.
class AdvertisingListeners {
 public:
  using Event = std::function<void(AdvertisingListener&)>;

  // Once per owner: adding an owner again changes nothing.
  void Add(HookOwner owner, AdvertisingListener& listener) {
    if (hooks_.Has(owner.Key())) return;
    hooks_.Add(std::move(owner), [&listener](const Event& event) { event(listener); });
  }
  void Remove(const void* owner) { hooks_.Remove(owner); }
  // Tells every listener in the order they were added; one removed meanwhile is not told, one added
  // meanwhile hears the next event.
  void Deliver(const Event& event) { hooks_.RunAll(event); }

 private:
  HookList<void(const Event&)> hooks_;
};

}  // namespace engine
