#pragma once

namespace engine {
class SceneObject;
}

namespace brinewick {

// The default click of the scenes' buttons: an AudioHandler on the button's object plays it on each
// click. For the buttons whose action does not play it itself.
class ClickSound {
 public:
  // Returns `button`, for a builder to go on with.
  static engine::SceneObject& On(engine::SceneObject& button);
};

}  // namespace brinewick
