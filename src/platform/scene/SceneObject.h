#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace engine {

class Runtime;
class SceneTree;

// A node of the scene tree: name, tag, active flag, transform, children and owned components.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  SceneObject(SceneTree& tree, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Runtime& GetRuntime() const;
  SceneTree& Tree() const { return tree_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveFlag() const { return activeSelf_; }
  bool ActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);
  // Destroy was asked for; the object goes at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  SceneObject* Parent() const { return parent_; }
  // Moves the object under `parent` (null: a root of the active scene), keeping its world position.
  void SetParent(SceneObject* parent, bool keepWorldPosition = true);
  const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject* Child(std::size_t index) const { return children_.at(index).get(); }
  std::size_t ChildCount() const { return children_.size(); }
  // A direct child by name, or a descendant by a path such as "RadialProgressBar/LoadingBar".
  SceneObject* FindChild(std::string_view path) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), ComponentType::Of<T>());
    return ref;
  }
  template <class T>
  T* FindComponent() const {
    for (const auto& component : components_) {
      if (component->template Is<T>()) return ComponentType::Cast<T>(component.get());
    }
    return nullptr;
  }
  template <class T>
  T* FindComponentInTree(bool includeInactive = false) const {
    if (!includeInactive && !activeInTree_) return nullptr;
    if (T* own = FindComponent<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->FindComponentInTree<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  void FindComponentsInTree(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInTree_) return;
    for (const auto& component : components_) {
      if (component->template Is<T>()) out.push_back(ComponentType::Cast<T>(component.get()));
    }
    for (const auto& child : children_) child->FindComponentsInTree(out, includeInactive);
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

 private:
  friend class SceneTree;

  void Attach(std::shared_ptr<Component> component, ComponentType& type);
  void RefreshActiveInTree();
  void SetActiveInTree(bool active);
  std::shared_ptr<SceneObject> DetachFromParent();

  SceneTree& tree_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInTree_ = false;  // true once the tree has brought it into the scene
  bool inScene_ = false;
  bool destroyPending_ = false;
  bool persistent_ = false;
  bool removed_ = false;  // taken out of the tree by its destruction; searches no longer see it
  // Its place among its siblings (or among the roots): objects appended later have larger keys.
  std::uint64_t orderKey_ = 0;
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* Component::FindComponent() const {
  return object_->FindComponent<T>();
}

}  // namespace engine
