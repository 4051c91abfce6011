#include "match/BoatBounce.h"

#include <cmath>
#include <numbers>

#include "match/Player.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Tweener.h"

namespace brinewick {

void BoatBounce::Started() {
  Player* player = Object().FindComponent<Player>();
  if (!player) return;
  for (int side = 0; side < 2; ++side) {
    std::size_t n = 0;
    for (int slot = 3 * side; slot < 3 * side + 3; ++slot) {
      figures_[side][n++] = hulls[static_cast<std::size_t>(slot)];
      for (int place = 0; place < Player::PLACES; ++place) {
        figures_[side][n++] = player->manInBoats[static_cast<std::size_t>(Player::PLACES * slot + place)];
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (figures_[side][i]) rest_[side][i] = figures_[side][i]->GetTransform().Position();
    }
    drivers_[side] = &GetRuntime().CreateObject(side == 0 ? "BounceOne" : "BounceTwo", &Object());
  }
}

float BoatBounce::Offset(float t) {
  if (t <= 0 || t >= SECONDS) return 0;
  const float u = t / SECONDS;
  return -DEPTH * std::sin(2 * std::numbers::pi_v<float> * u) * (1 - u) * (1 - u);
}

void BoatBounce::Bounce(std::string_view boat) {
  const int side = boat == "One" ? 0 : 1;
  engine::SceneObject* driver = drivers_[side];
  if (!driver) return;
  engine::Tweener::Cancel(*driver);  // a second catch starts the bounce again from rest
  engine::Tweener::Value(*driver, 0, SECONDS, SECONDS, [this, side](float t) { Place(side, Offset(t)); });
}

void BoatBounce::Place(int side, float offset) {
  for (std::size_t i = 0; i < SIDE_FIGURES; ++i) {
    if (engine::SceneObject* figure = figures_[side][i]) {
      const engine::Vector3 rest = rest_[side][i];
      figure->GetTransform().SetPosition({rest.x, rest.y + offset, rest.z});
    }
  }
}

}  // namespace brinewick
