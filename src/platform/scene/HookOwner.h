#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {

// Who made a registration (a hook, a listener, a reply awaited from a service), and how long it lasts:
// a component's ends when the component is destroyed; an object's held by a shared_ptr when that object
// goes; a service's when the lifetime token it holds goes, or, without a token, when the service removes
// it. A default owner is nobody: what it registers is never called.
class HookOwner {
 public:
  HookOwner() : watched_(true) {}
  HookOwner(Component& component) : key_(&component), component_(HandleOf(component)), watched_(true) {}
  template <class T>
  HookOwner(const std::shared_ptr<T>& object) : key_(object.get()), lifetime_(object), watched_(true) {}
  HookOwner(const void* service, const std::shared_ptr<const void>& lifetime)
      : key_(service), lifetime_(lifetime), watched_(true) {}
  HookOwner(const void* service) : key_(service) {}
  // A component is named by reference, so that its hook ends with it.
  HookOwner(const Component* component) = delete;

  const void* Key() const { return key_; }
  bool Alive() const {
    return !watched_ || (component_ && !component_->IsDestroyed()) || !lifetime_.expired();
  }

 private:
  const void* key_ = nullptr;
  Handle<Component> component_;
  std::weak_ptr<const void> lifetime_;
  bool watched_ = false;
};

}  // namespace engine
