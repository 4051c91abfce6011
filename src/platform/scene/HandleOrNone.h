#pragma once

#include "platform/scene/Handle.h"

namespace engine {

// The weak handle of a component found (or not) in the scene: empty for none.
template <class T>
Handle<T> HandleOrNone(T* target) {
  return target ? HandleOf(*target) : Handle<T>();
}

}  // namespace engine
