#pragma once

#include "platform/scene/Handle.h"

namespace brinewick {

// The weak handle of a component found (or not) in the scene: empty for none.
template <class T>
engine::Handle<T> HandleOrNone(T* target) {
  return target ? engine::HandleOf(*target) : engine::Handle<T>();
}

}  // namespace brinewick
