#pragma once

#include "platform/scene/Component.h"

namespace engine {

class FadeGroup;
class SceneObject;

// Brings a panel in each time it is shown: it grows from a little smaller to its own size while it fades
// in. The entrance runs on real time, so it plays while the game is frozen. A backdrop, when given, is
// shown with the panel, fades in with it and is hidden with it. Uses the FadeGroups of both, adding them
// where there are none.
class PanelEntrance : public Component {
 public:
  static constexpr float SECONDS = 0.25f;
  static constexpr float START_SCALE = 0.85f;

  explicit PanelEntrance(SceneObject* backdrop = nullptr) : backdrop_(backdrop) {}

  // How far the entrance has gone, 0 (just shown) to 1 (at rest).
  float Progress() const;

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Update(float seconds) override;

 private:
  void Apply();

  SceneObject* backdrop_;
  FadeGroup* group_ = nullptr;
  FadeGroup* backdropGroup_ = nullptr;
  float elapsed_ = SECONDS;
};

}  // namespace engine
