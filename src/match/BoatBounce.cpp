#include "match/BoatBounce.h"

#include <cmath>
#include <numbers>

#include "match/Player.h"
#include "platform/scene/HandleOrNone.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Tweener.h"

namespace brinewick {
namespace {

constexpr int SIDE_SLOTS = 3;

}  // namespace

void BoatBounce::Started() {
  Player* player = Object().FindComponent<Player>();
  player_ = HandleOrNone(player);
  if (!player) return;
  for (std::size_t slot = 0; slot < figures_.size(); ++slot) {
    figures_[slot][0] = hulls[slot];
    for (std::size_t place = 0; place < Player::PLACES; ++place) {
      figures_[slot][place + 1] = player->manInBoats[Player::PLACES * slot + place];
    }
    for (std::size_t i = 0; i < SLOT_FIGURES; ++i) {
      if (figures_[slot][i]) rest_[slot][i] = figures_[slot][i]->GetTransform().Position();
    }
  }
}

float BoatBounce::Offset(float t) {
  if (t <= 0 || t >= SECONDS) return 0;
  const float u = t / SECONDS;
  return -DEPTH * std::sin(2 * std::numbers::pi_v<float> * u) * (1 - u) * (1 - u);
}

void BoatBounce::Bounce(std::string_view boat) {
  if (!player_) return;
  const bool one = boat == "One";
  // The tween belongs to the boat's figure over its first column, which lasts as long as the scene.
  engine::SceneObject* owner = hulls[one ? 1 : 4];
  if (!owner) return;
  engine::Tweener::Cancel(*owner);  // a second catch starts the bounce again from rest
  const int first = one ? 0 : SIDE_SLOTS;
  for (int slot = first; slot < first + SIDE_SLOTS; ++slot) Place(slot, 0);
  engine::Tweener::Value(*owner, 0, SECONDS, SECONDS, [this, one, first](float t) {
    if (!player_) return;
    // The boat may move on mid-bounce: the slot it stands in now rocks, the others are at rest.
    const int now = one ? player_->playerOnePos : player_->playerTwoPos;
    const float offset = Offset(t);
    for (int slot = first; slot < first + SIDE_SLOTS; ++slot) {
      if (slot == now || offset == 0) Place(slot, slot == now ? offset : 0);
    }
  });
}

void BoatBounce::Place(int slot, float offset) {
  const auto at = static_cast<std::size_t>(slot);
  for (std::size_t i = 0; i < SLOT_FIGURES; ++i) {
    if (engine::SceneObject* figure = figures_[at][i]) {
      const engine::Vector3 rest = rest_[at][i];
      figure->GetTransform().SetPosition({rest.x, rest.y + offset, rest.z});
    }
  }
}

}  // namespace brinewick
