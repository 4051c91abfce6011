#pragma once

#include "platform/loop/Runtime.h"
#include "platform/scene/Component.h"

namespace brinewick {

// The first active component of type T in the loaded scene (or among the objects kept across loads),
// as a menu component finds its partners when it starts.
template <class T>
T* FindInScene(const engine::Component& from) {
  return from.GetRuntime().FindComponentInScene<T>();
}

}  // namespace brinewick
