#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/scene/ComponentType.h"

namespace engine {

class Component;

// The components on the objects hanging in a scene tree, by the types searched for, so that a search
// never walks the tree. Each list is kept in the order its owner gives and sorted again only after that
// order may have changed.
class ComponentRegistry {
 public:
  void Add(Component& component);
  // Harmless for a component that is not registered.
  void Remove(Component& component);
  // Objects or components were appended or moved: the next read of each list sorts it again.
  void OrderChanged() { ++orderVersion_; }

  // Whether one component comes before another.
  using Order = bool (*)(const Component*, const Component*);

  // Every registered component that is a T, ordered by `before`; valid until the next add or remove.
  template <class T>
  const std::vector<Component*>& All(Order before) {
    return Sorted(ComponentType::SearchId<T>(), before);
  }

 private:
  struct Search {
    bool kept = false;
    std::uint64_t sortedAt = 0;
    std::vector<Component*> members;
  };
  Search& Kept(std::size_t searchId);
  // One search's members, sorted when the order has changed since: one sort for every type searched.
  const std::vector<Component*>& Sorted(std::size_t searchId, Order before);

  std::vector<Component*> all_;
  // A deque: a list handed out stays where it is when a new search is added.
  std::deque<Search> searches_;
  // The searches asked for so far: kept up to date on every add and remove.
  std::vector<std::size_t> kept_;
  std::uint64_t orderVersion_ = 1;
};

}  // namespace engine
