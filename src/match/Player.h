#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class SceneObject;
}

namespace brinewick {

class AnimationManager;
class BoatBounce;
class LevelManager;

// The two linked rescue boats, "One" (left) and "Two" (right), and their passengers.
class Player : public engine::Component {
 public:
  static constexpr int SLOTS = 6;
  static constexpr int PLACES = 4;
  using ManBoats = std::array<std::array<engine::SceneObject*, PLACES>, SLOTS>;

  engine::Handle<LevelManager> lvMG;
  engine::Handle<AnimationManager> animMG;
  engine::Handle<BoatBounce> bounce;  // a catch rocks the boat, where the scene has one
  std::array<engine::SceneObject*, SLOTS> playerBoats{};           // authored
  std::array<engine::SceneObject*, SLOTS * PLACES> manInBoats{};  // authored: place k of slot s at 4s + k
  ManBoats manBoats{};
  std::int32_t playerOnePos = 1;
  std::int32_t playerTwoPos = 4;
  std::int32_t xMin = 0;
  std::int32_t xMax = 2;
  std::int32_t onBoardOne = 0;
  std::int32_t onBoardTwo = 0;
  std::int32_t maxManInBoat = PLACES;
  std::int32_t screenWidth = 0;  // the screen at the last touch (only the width is used)
  std::int32_t screenHeight = 0;
  // Set by a scripted scene: it says when the boats may move, in place of the running match, and the
  // shore checks follow every move even while the match is held.
  std::function<bool()> scriptedMoves;

  void MovePlayerTouch(float touchX);
  bool GetIfBoatIsFree(std::string_view boatNumber) const;
  void AddPirateOnBoard(std::string_view boatNumber);
  void ChangeManNumberOnBoard(std::string_view numberBoat, int i);
  int GetManNumberOnBoard(std::string_view boatNumber) const;
  const ManBoats& GetManBoats() const { return manBoats; }
  int GetPlayerPos() const { return playerOnePos; }
  void RefreshBoatReadyToJump();

 protected:
  void Started() override;
  // The left and right arrow keys move the boats as a touch on that half of the screen does.
  void Update(float seconds) override;

 private:
  void DisableOldBoats();
  void EnableNewBoats();
};

}  // namespace brinewick
