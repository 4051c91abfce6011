#pragma once

#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Vector3.h"

namespace engine {

class Runtime;
class SceneObject;

// A layer over the game: its own canvas, kept across scene loads, with a backdrop over the whole screen
// that takes every tap, so nothing under it can be pressed. It goes when this is destroyed.
class Popup {
 public:
  Popup(Runtime& runtime, std::string name, int sortingOrder, Color backdrop);
  Popup(const Popup&) = delete;
  Popup& operator=(const Popup&) = delete;
  ~Popup();

  // The root, or null once the runtime has destroyed it.
  SceneObject* Root() const { return root_.Get(); }
  // The middle of the screen and its top right corner, in canvas pixels.
  Vector3 Centre() const { return centre_; }
  Vector3 TopRight() const { return topRight_; }

 private:
  Runtime& runtime_;
  Handle<SceneObject> root_;
  Vector3 centre_;
  Vector3 topRight_;
};

}  // namespace engine
