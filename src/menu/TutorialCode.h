#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace brinewick {

// The first-visit slides: four step boxes shown one at a time, each step's text box sliding in as the
// player pages, and the start of the tutorial match through the scene's fader. Every opening starts at
// step 1.
//
// Each step box offers its text box twice: paging forward takes "passoN_box/boxTesto" under it, paging
// back its direct child "boxTesto".
class TutorialCode : public engine::Component {
 public:
  static constexpr int STEPS = 4;
  static constexpr float SLIDE_DISTANCE = 2500;
  static constexpr float SLIDE_OUT_SECONDS = 0.01f;
  static constexpr float RETURN_SECONDS = 0.5f;
  static constexpr const char* TEXT_BOX = "boxTesto";
  static constexpr std::array<const char*, STEPS> STEP_NAMES = {"passo1_box", "passo2_box", "passo3_box",
                                                                "passo4_box"};
  static constexpr const char* TUTORIAL_SCENE = "Tutorial";

  engine::SceneObject* passo1_box = nullptr;
  engine::SceneObject* passo2_box = nullptr;
  engine::SceneObject* passo3_box = nullptr;
  engine::SceneObject* passo4_box = nullptr;
  engine::SceneObject* boxTesto = nullptr;
  int num = 0;
  float boxTesto_X0 = 0;

  void goToNext();
  void goToPrev();
  void FaiPartireTutorial();

 protected:
  void Enabled() override;

 private:
  std::array<engine::SceneObject*, STEPS> Boxes() const { return {passo1_box, passo2_box, passo3_box, passo4_box}; }
  // A press during a slide first puts the sliding text box at rest, so its resting x is never taken mid-way.
  void SettleText();
  // Moves the text box `offset` away at once; it comes back through moveObj.
  void SlideOut(float offset);
  void moveObj();
};

}  // namespace brinewick
