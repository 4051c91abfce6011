#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Vector3.h"

namespace engine {
class SceneObject;
}

namespace brinewick {

class Player;

// A boat dips under a caught pirate and rocks back to rest: the boat figure of its slot and the
// passengers there move together, and every figure of that boat is back where it was authored once the
// bounce is over. Shows only: the boats' slots and counts are the Player's.
class BoatBounce : public engine::Component {
 public:
  static constexpr float SECONDS = 0.35f;
  static constexpr float DEPTH = 0.09f;  // world units at the deepest point

  // Authored: the figure that floats in each boat slot (at a shore, the boat without its jetty).
  std::array<engine::SceneObject*, 6> hulls{};

  // The boat named as the Player names them ("One" or "Two").
  void Bounce(std::string_view boat);
  // How far below rest a boat is `t` seconds into its bounce: down first, a smaller rise, 0 from SECONDS.
  static float Offset(float t);

 protected:
  void Started() override;

 private:
  static constexpr int SLOT_FIGURES = 5;  // a boat and its four places

  // Moves the figures of one slot; the other slots of that boat stay at rest.
  void Place(int slot, float offset);

  engine::Handle<Player> player_;
  std::array<std::array<engine::SceneObject*, SLOT_FIGURES>, 6> figures_{};
  std::array<std::array<engine::Vector3, SLOT_FIGURES>, 6> rest_{};
};

}  // namespace brinewick
