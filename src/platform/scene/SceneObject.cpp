/*
 * Keeps an object's links to its parent, children and components, and passes changes on to the
 * scene tree. An object is active in the tree only if its own flag and its parent's tree state
 * allow it, so a change of parent works that state out again for the whole subtree.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/SceneTree.h"

namespace engine {

SceneObject::SceneObject(SceneTree& tree, std::string name) : tree_(tree), name_(std::move(name)) {}

Runtime& SceneObject::GetRuntime() const { return tree_.GetRuntime(); }

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  tree_.SetObjectActive(*this);
}

void SceneObject::Attach(std::shared_ptr<Component> component, ComponentType& type) {
  component->object_ = this;
  component->type_ = &type;
  component->orderKey_ = tree_.NextOrderKey();
  components_.push_back(component);
  // The tree hears of the component last, because searches read its object_ and type_.
  tree_.OnComponentAttached(*component);
}

void SceneObject::SetActiveInTree(bool active) {
  activeInTree_ = active;
  for (const auto& child : children_) child->SetActiveInTree(active && child->activeSelf_);
}

void SceneObject::RefreshActiveInTree() {
  SetActiveInTree(activeSelf_ && (parent_ ? parent_->activeInTree_ : true));
}

std::shared_ptr<SceneObject> SceneObject::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // This copy keeps the object alive once its parent's list lets go of it.
  std::shared_ptr<SceneObject> self = *it;
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // Read before detaching, while the old parent still counts towards the world position.
  const Vector3 world = transform_.Position();
  const float worldRotation = transform_.Rotation();
  std::shared_ptr<SceneObject> self = parent_ ? DetachFromParent() : tree_.DetachRoot(*this);
  if (parent) {
    parent_ = parent;
    orderKey_ = tree_.NextOrderKey();
    parent->children_.push_back(std::move(self));
  } else {
    tree_.AdoptRoot(std::move(self));
  }
  if (keepWorldPosition) {
    transform_.SetPosition(world);
    transform_.SetRotation(worldRotation);
  }
  const bool wasActive = activeInTree_;
  RefreshActiveInTree();
  // The tree is told only when the move really changed the active state.
  if (wasActive != activeInTree_) tree_.SetObjectActive(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    // For "A/B" the first pass looks up "A" and leaves "B"; the second finds no slash, so it takes
    // the rest and ends the loop. Among children with the same name the first is followed, without
    // trying the others.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

}  // namespace engine
