#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace brinewick {

// The intro: a rocking, drifting ship over three rolling waves, the titles fading and growing in, a
// timed 3.5 s loading bar, then the play button sliding into view. It loads nothing.
class animIntroShip : public engine::Component {
 public:
  static constexpr float rapporto = 2.17f;  // places the first wave
  static constexpr float LOADING_SECONDS = 3.5f;
  static constexpr float PLAY_DELAY = 0.2f;
  static constexpr float PLAY_SECONDS = 1;
  static constexpr float WIDE_SCREEN = 1.4f;  // wider than this, the play button sits lower
  static constexpr float PLAY_Y = 274;
  static constexpr float PLAY_Y_WIDE = 154;

  // Set in the scene.
  engine::SceneObject* ship = nullptr;
  engine::SceneObject* onde1 = nullptr;
  engine::SceneObject* onde2 = nullptr;
  engine::SceneObject* onde3 = nullptr;
  engine::SceneObject* logo_obj = nullptr;
  engine::Image* logo_png = nullptr;
  engine::SceneObject* face_obj = nullptr;
  engine::Image* face_png = nullptr;
  engine::SceneObject* play_btn = nullptr;
  engine::SceneObject* loadingBar = nullptr;
  engine::SceneObject* loadingBarBox = nullptr;

  // Taken at run time.
  float SW = 0;
  float SH = 0;
  float risoluzione = 0;
  float ship_posX0 = 0;
  float ship_posY0 = 0;
  float loadingBar_posX0 = 0;

 protected:
  void Created() override;
  void Started() override;

 private:
  void RockShip(float degrees);
  void DriftShip(bool away);
  void ShowTitles();
  void ShowPlayButton();
};

}  // namespace brinewick
