#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {

// Who registered a hook, and how long the hook lasts: a component's ends when the component is
// destroyed; a service's ends when the lifetime token it holds goes, or, without a token, when the
// service removes it.
class HookOwner {
 public:
  HookOwner(Component& component) : key_(&component), component_(HandleOf(component)), watched_(true) {}
  HookOwner(const void* service, const std::shared_ptr<const void>& lifetime)
      : key_(service), lifetime_(lifetime), watched_(true) {}
  HookOwner(const void* service) : key_(service) {}
  // A component is named by reference, so that its hook ends with it.
  HookOwner(const Component* component) = delete;

  const void* Key() const { return key_; }
  bool Alive() const { return !watched_ || static_cast<bool>(component_) || !lifetime_.expired(); }

 private:
  const void* key_;
  Handle<Component> component_;
  std::weak_ptr<const void> lifetime_;
  bool watched_ = false;
};

}  // namespace engine
