#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Vector3.h"

namespace engine {
class SceneObject;
}

namespace brinewick {

class Player;

// A boat dips under a caught pirate and rocks back to rest: the boat figures of its three slots and
// their passengers move together, and are back where they were authored once the bounce is over.
// Shows only: the boats' slots and counts are the Player's.
class BoatBounce : public engine::Component {
 public:
  // Authored: the figure that floats in each boat slot (at a shore, the boat without its jetty).
  std::array<engine::SceneObject*, 6> hulls{};

  static constexpr float SECONDS = 0.35f;
  static constexpr float DEPTH = 0.09f;  // world units at the deepest point

  // The boat named as the Player names them ("One" or "Two").
  void Bounce(std::string_view boat);
  // How far below rest a boat is `t` seconds into its bounce: down first, a smaller rise, 0 from SECONDS.
  static float Offset(float t);

 protected:
  void Started() override;

 private:
  static constexpr int SIDE_FIGURES = 3 * 5;  // three slots, each a boat and four places

  void Place(int side, float offset);

  std::array<std::array<engine::SceneObject*, SIDE_FIGURES>, 2> figures_{};
  std::array<std::array<engine::Vector3, SIDE_FIGURES>, 2> rest_{};
  std::array<engine::SceneObject*, 2> drivers_{};  // each side's bounce tween belongs to its own object
};

}  // namespace brinewick
