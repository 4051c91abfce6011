/*
 * Answers searches by type from lists built at the first request and then updated on every add and
 * remove. Version numbers decide when to sort: OrderChanged raises orderVersion_, and a list whose
 * sortedAt differs is sorted at its next read.
 */
#include "platform/scene/ComponentRegistry.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace engine {
namespace {

// Keeps the rest in order, so a sorted list stays sorted.
void Erase(std::vector<Component*>& list, const Component* component) {
  auto it = std::find(list.begin(), list.end(), component);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void ComponentRegistry::Add(Component& component) {
  // A second add would list the component twice.
  if (component.registryIndex_ != Component::NOT_REGISTERED) return;
  component.registryIndex_ = all_.size();
  all_.push_back(&component);
  for (const std::size_t id : kept_) {
    if (component.type_->Matches(id, component)) {
      searches_[id].members.push_back(&component);
      // Versions start at 1, so 0 never matches and forces a sort.
      searches_[id].sortedAt = 0;
    }
  }
}

void ComponentRegistry::Remove(Component& component) {
  if (component.registryIndex_ == Component::NOT_REGISTERED) return;
  Component* last = all_.back();
  // The last component fills the gap, so nothing else shifts: removing A from A, B, C leaves C, B.
  // If the component is itself the last, this changes nothing.
  all_[component.registryIndex_] = last;
  last->registryIndex_ = component.registryIndex_;
  all_.pop_back();
  component.registryIndex_ = Component::NOT_REGISTERED;
  for (const std::size_t id : kept_) {
    if (component.type_->Matches(id, component)) Erase(searches_[id].members, &component);
  }
}

ComponentRegistry::Search& ComponentRegistry::Kept(std::size_t searchId) {
  // Ids are shared by all registries, so this one may skip some; the slots between stay unkept.
  if (searches_.size() <= searchId) searches_.resize(searchId + 1);
  Search& search = searches_[searchId];
  if (!search.kept) {
    search.kept = true;
    kept_.push_back(searchId);
    for (Component* component : all_) {
      if (component->type_->Matches(searchId, *component)) search.members.push_back(component);
    }
  }
  return search;
}

const std::vector<Component*>& ComponentRegistry::Sorted(std::size_t searchId, Order before) {
  Search& search = Kept(searchId);
  if (search.sortedAt != orderVersion_) {
    std::sort(search.members.begin(), search.members.end(), before);
    search.sortedAt = orderVersion_;
  }
  return search.members;
}

}  // namespace engine
