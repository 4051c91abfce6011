/*
 * Builds the match's boats under one root object that carries the Player, SetSpriteMiniboat and
 * BoatBounce components. The loop makes every slot's figure, hull and passengers up front and
 * files them in those components by slot number, so the three agree on which boat is which. A tap
 * listener then passes the touch's horizontal position to the Player.
 */
#include "scenes/MatchBoats.h"

#include <string>

#include "match/BoatBounce.h"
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
  auto& bounce = root.AddComponent<BoatBounce>();
  for (int slot = 0; slot < Player::SLOTS; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    const float x = L::SLOT_X[at];
    const bool left = slot < 3;
    // The first and last slots are the shores. Their figure is an empty parent for hull and jetty,
    // so switching the figure switches both; elsewhere the hull is the figure itself.
    const bool shore = slot == 0 || slot == Player::SLOTS - 1;
    // At a shore the boat ties up at a jetty, shown with it: the slot's figure holds both.
    engine::SceneObject& figure = shore ? rt.CreateObject("Boat" + std::to_string(slot), &root)
                                        : WorldSprites::Add(rt, "Boat" + std::to_string(slot), &root,
                                                            left ? "boat_left" : "boat_right", {x, L::BOAT_Y, 0},
                                                            WorldSprites::BOATS);
    engine::SceneObject& hull = shore ? WorldSprites::Add(rt, "Hull", &figure, left ? "boat_left" : "boat_right",
                                                          {x, L::BOAT_Y, 0}, WorldSprites::BOATS)
                                      : figure;
    if (shore) {
      WorldSprites::Add(rt, "Jetty", &figure, left ? "jetty_left" : "jetty_right",
                        {left ? -L::JETTY_X : L::JETTY_X, L::JETTY_Y, 0}, WorldSprites::FIGURES);
    }
    // The match opens with one boat on each side, in slots 1 and 4; the other figures start
    // hidden.
    figure.SetActive(slot == 1 || slot == 4);
    player.playerBoats[at] = &figure;
    bounce.hulls[at] = &hull;
    // Appended once per slot, so the list's index is the slot number.
    gold.boats.push_back(hull.FindComponent<engine::Sprite>());
    for (int place = 0; place < Player::PLACES; ++place) {
      // Centres four places on the boat: offsets of -1.5, -0.5, 0.5 and 1.5 spacings. The 1.5 has
      // to change if the number of places does.
      const float offset = (static_cast<float>(place) - 1.5f) * L::PASSENGER_SPACING;
      // One flat array, slot by slot: with four places, slot 2 place 1 is entry 9. Passengers hang
      // from the root, so hiding a slot's figure does not hide them.
      player.manInBoats[static_cast<std::size_t>(Player::PLACES * slot + place)] =
          &WorldSprites::Add(rt, "Passenger" + std::to_string(slot) + std::to_string(place), &root, "passenger",
                             {x + offset, L::BOAT_Y + L::PASSENGER_RISE, 0}, WorldSprites::PASSENGERS, false);
    }
  }
  // Touches move the boats; a tap a button took never gets here.
  rt.GetInput().AddTapListener(player, [&player](engine::Vector3 screen) { player.MovePlayerTouch(screen.x); });
}

}  // namespace brinewick
