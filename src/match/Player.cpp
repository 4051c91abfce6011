/*
 * Moves two linked boats by switching figures on and off in six fixed slots. Boat "One" uses slots
 * 0 to 2 and "Two" slots 3 to 5, always three apart, so bounding playerOnePos bounds both. The
 * on-board counts decide which passengers are shown after a move: "One" fills from place 0
 * upwards, "Two" from place 3 downwards. A tick adds passengers through AddPirateOnBoard, then
 * calls RefreshBoatReadyToJump.
 */
#include "match/Player.h"

#include "match/AnimationManager.h"
#include "match/BoatBounce.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/HandleOrNone.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {
namespace {

// Any name other than "One" means boat "Two" throughout.
bool IsOne(std::string_view boat) { return boat == "One"; }

void Show(engine::SceneObject* figure, bool shown) {
  if (figure) figure->SetActive(shown);
}

bool Shown(const engine::SceneObject* figure) { return figure && figure->ActiveFlag(); }

}  // namespace

void Player::Started() {
  lvMG = HandleOrNone(LevelManager::link);
  animMG = HandleOrNone(GetRuntime().FindComponentInScene<AnimationManager>());
  bounce = HandleOrNone(Object().FindComponent<BoatBounce>());
  playerOnePos = 1;
  playerTwoPos = 4;
  xMin = 0;
  xMax = 2;
  onBoardOne = onBoardTwo = 0;
  maxManInBoat = PLACES;
  screenWidth = GetRuntime().ScreenWidth();
  screenHeight = GetRuntime().ScreenHeight();
  for (int s = 0; s < SLOTS; ++s) {
    // The flat list becomes a table by slot: slot 4, place 2 is entry 18.
    for (int k = 0; k < PLACES; ++k) manBoats[s][k] = manInBoats[static_cast<std::size_t>(PLACES * s + k)];
  }
}

void Player::MovePlayerTouch(float touchX) {
  // Taps come before starts in a frame: one in the scene's first frame finds the boats not started yet.
  if (!IsStarted() || !(scriptedMoves ? scriptedMoves() : lvMG->isGame)) return;
  // The window may have been resized since the last touch: split the screen as it is now.
  screenWidth = GetRuntime().ScreenWidth();
  screenHeight = GetRuntime().ScreenHeight();
  // A touch exactly on the middle moves nothing, as both comparisons below are strict.
  const float half = static_cast<float>(screenWidth / 2);
  const bool shoreChecks = scriptedMoves || !MatrixManager::isDeathAnimation;
  if (touchX > half && playerOnePos < xMax) {
    animMG->PullerAnimation("Right");
    // Hiding reads the current positions, so it must come before they change, and showing must
    // come after.
    DisableOldBoats();
    playerOnePos += 1;
    playerTwoPos += 1;
    EnableNewBoats();
    if (shoreChecks) animMG->JumpManRight(playerOnePos, xMax);
  } else if (touchX < half && playerOnePos > xMin) {
    animMG->PullerAnimation("Left");
    DisableOldBoats();
    playerOnePos -= 1;
    playerTwoPos -= 1;
    EnableNewBoats();
    if (shoreChecks) animMG->JumpManLeft(playerOnePos, xMin);
  }
}

void Player::DisableOldBoats() {
  for (int slot : {playerOnePos, playerTwoPos}) {
    Show(playerBoats[static_cast<std::size_t>(slot)], false);
    for (engine::SceneObject* place : manBoats[static_cast<std::size_t>(slot)]) Show(place, false);
  }
}

void Player::EnableNewBoats() {
  Show(playerBoats[static_cast<std::size_t>(playerOnePos)], true);
  Show(playerBoats[static_cast<std::size_t>(playerTwoPos)], true);
  // With three aboard each, "One" shows places 0, 1, 2 and "Two" shows 1, 2, 3.
  for (int k = 0; k < onBoardOne; ++k) Show(manBoats[static_cast<std::size_t>(playerOnePos)][k], true);
  for (int k = PLACES - onBoardTwo; k < PLACES; ++k) Show(manBoats[static_cast<std::size_t>(playerTwoPos)][k], true);
}

void Player::Update(float seconds) {
  (void)seconds;
  const engine::Input& input = GetRuntime().GetInput();
  if (input.KeyPressed(engine::Key::LEFT)) MovePlayerTouch(0);
  if (input.KeyPressed(engine::Key::RIGHT)) MovePlayerTouch(static_cast<float>(GetRuntime().ScreenWidth()));
}

bool Player::GetIfBoatIsFree(std::string_view boatNumber) const {
  return (IsOne(boatNumber) ? onBoardOne : onBoardTwo) < maxManInBoat;
}

void Player::AddPirateOnBoard(std::string_view boatNumber) {
  if (IsOne(boatNumber)) {
    // The count is also the index of the next free place, so the caller must check GetIfBoatIsFree
    // first: a count of 4 lies past the last place.
    Show(manBoats[static_cast<std::size_t>(playerOnePos)][onBoardOne], true);
    onBoardOne += 1;
  } else {
    Show(manBoats[static_cast<std::size_t>(playerTwoPos)][3 - onBoardTwo], true);
    onBoardTwo += 1;
  }
  if (bounce) bounce->Bounce(boatNumber);
}

void Player::ChangeManNumberOnBoard(std::string_view numberBoat, int i) {
  (IsOne(numberBoat) ? onBoardOne : onBoardTwo) += i;
}

int Player::GetManNumberOnBoard(std::string_view boatNumber) const {
  return IsOne(boatNumber) ? onBoardOne : onBoardTwo;
}

void Player::RefreshBoatReadyToJump() {
  // The jump check comes first, since the shift below closes the gap a jump leaves.
  animMG->VerifyJumpRescue();
  if (GetRuntime().ActiveSceneName() == "Tutorial" || lvMG->boatLevel > 1) return;
  // The basic boat: after a jump the remaining passengers shift one place towards the shore end.
  auto& left = manBoats[0];
  if (!Shown(left[0]) && Shown(left[1]) && playerOnePos == xMin && onBoardOne >= 1) {
    // With two left in places 1 and 2, the first pass moves 1 to 0 and the second 2 to 1. Going
    // upwards keeps a place just filled from being hidden again.
    for (int i = 0; i < onBoardOne; ++i) {
      Show(left[static_cast<std::size_t>(i + 1)], false);
      Show(left[static_cast<std::size_t>(i)], true);
    }
  }
  auto& right = manBoats[5];
  if (!Shown(right[3]) && Shown(right[2]) && playerOnePos == xMax && onBoardTwo >= 1) {
    // The mirror image, going downwards: passengers in places 1 and 2 end up in 2 and 3.
    for (int i = 3; i >= PLACES - onBoardTwo; --i) {
      Show(right[static_cast<std::size_t>(i - 1)], false);
      Show(right[static_cast<std::size_t>(i)], true);
    }
  }
}

}  // namespace brinewick
