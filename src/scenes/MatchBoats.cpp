#include "scenes/MatchBoats.h"

#include <string>

#include "match/Player.h"
#include "match/SetSpriteMiniboat.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Sprite.h"
#include "scenes/MatchLayout.h"
#include "scenes/WorldSprites.h"

namespace brinewick {

void MatchBoats::Build(engine::Runtime& rt) {
  using L = MatchLayout;
  engine::SceneObject& root = rt.CreateObject("Boats");
  auto& player = root.AddComponent<Player>();
  auto& gold = root.AddComponent<SetSpriteMiniboat>();
  gold.goldBoat = "boat_gold";
  for (int slot = 0; slot < Player::SLOTS; ++slot) {
    const float x = L::SLOT_X[static_cast<std::size_t>(slot)];
    engine::SceneObject& boat =
        WorldSprites::Add(rt, "Boat" + std::to_string(slot), &root, slot < 3 ? "boat_left" : "boat_right",
                          {x, L::BOAT_Y, 0}, WorldSprites::BOATS, slot == 1 || slot == 4);
    player.playerBoats[static_cast<std::size_t>(slot)] = &boat;
    gold.boats.push_back(boat.FindComponent<engine::Sprite>());
    for (int place = 0; place < Player::PLACES; ++place) {
      const float offset = (place - 1.5f) * L::PASSENGER_SPACING;
      player.manInBoats[static_cast<std::size_t>(Player::PLACES * slot + place)] =
          &WorldSprites::Add(rt, "Passenger" + std::to_string(slot) + std::to_string(place), &root, "passenger",
                             {x + offset, L::BOAT_Y + 0.25f, 0}, WorldSprites::PASSENGERS, false);
    }
  }
  // Touches move the boats; a tap a button took never gets here.
  const engine::Handle<Player> boats = engine::HandleOf(player);
  rt.GetInput().AddTapListener(boats, [boats](engine::Vector3 screen) {
    if (Player* moved = boats.Get()) moved->MovePlayerTouch(screen.x);
  });
}

}  // namespace brinewick
