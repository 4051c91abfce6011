#include "platform/scene/ComponentRegistry.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace engine {
namespace {

void SwapRemove(std::vector<Component*>& list, const Component* component) {
  auto it = std::find(list.begin(), list.end(), component);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

}  // namespace

void ComponentRegistry::Add(Component& component) {
  if (component.registryIndex_ != Component::NOT_REGISTERED) return;
  component.registryIndex_ = all_.size();
  all_.push_back(&component);
  for (const std::size_t id : kept_) {
    if (component.type_->Matches(id, component)) searches_[id].members.push_back(&component);
  }
}

void ComponentRegistry::Remove(Component& component) {
  if (component.registryIndex_ == Component::NOT_REGISTERED) return;
  Component* last = all_.back();
  all_[component.registryIndex_] = last;
  last->registryIndex_ = component.registryIndex_;
  all_.pop_back();
  component.registryIndex_ = Component::NOT_REGISTERED;
  for (const std::size_t id : kept_) {
    if (component.type_->Matches(id, component)) SwapRemove(searches_[id].members, &component);
  }
}

const std::vector<Component*>& ComponentRegistry::Members(std::size_t searchId) {
  if (searches_.size() <= searchId) searches_.resize(searchId + 1);
  Search& search = searches_[searchId];
  if (!search.kept) {
    search.kept = true;
    kept_.push_back(searchId);
    for (Component* component : all_) {
      if (component->type_->Matches(searchId, *component)) search.members.push_back(component);
    }
  }
  return search.members;
}

}  // namespace engine
