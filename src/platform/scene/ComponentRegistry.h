#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/ComponentType.h"

namespace engine {

class Component;

// The components on the objects hanging in a scene tree, by the types searched for, so that a search
// never walks the tree. Lists are in no particular order; the tree orders what it finds.
class ComponentRegistry {
 public:
  void Add(Component& component);
  // Harmless for a component that is not registered.
  void Remove(Component& component);

  // Every registered component that is a T.
  template <class T>
  const std::vector<Component*>& All() {
    return Members(ComponentType::SearchId<T>());
  }

 private:
  struct Search {
    bool kept = false;
    std::vector<Component*> members;
  };
  const std::vector<Component*>& Members(std::size_t searchId);

  std::vector<Component*> all_;
  std::vector<Search> searches_;
  // The searches asked for so far: kept up to date on every add and remove.
  std::vector<std::size_t> kept_;
};

}  // namespace engine
