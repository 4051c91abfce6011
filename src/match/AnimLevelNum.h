#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class FadeGroup;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brinewick {

// The intro of a numbered level, of the Mystery mode (without texts) and of the tutorial: it grows,
// fades, brings the control panel up and, when gone, starts the match.
class AnimLevelNum : public engine::Component {
 public:
  // The Mystery intro runs the same steps without the level texts and the tutorial case.
  explicit AnimLevelNum(bool showsLevelNumber = true) : showsLevelNumber_(showsLevelNumber) {}

  engine::TextLabel* levelText = nullptr;
  engine::TextLabel* levelTextJoypad = nullptr;
  engine::SceneObject* joypad = nullptr;
  engine::SceneObject* UI_Canvas = nullptr;
  float Y0_joypad = 0;
  float Y0_UI_Canvas = 0;
  bool startAlpha = false;
  std::string sceneName;

 protected:
  void Created() override;
  void Started() override;
  void Update(float seconds) override;

 private:
  engine::Routine RaisePanelLater();
  engine::FadeGroup* group_ = nullptr;
  bool showsLevelNumber_;
};

}  // namespace brinewick
