/*
 * Runs the falling grid on a timer: Update gathers frame time, GameClock drops the tick if the
 * match is held, and Step does the work. Row 0 is the spawn row and row 4 the one level with the
 * boats. Nothing slides between cells here: a move destroys the object and makes another for the
 * cell below. Each tick must leave the bottom row empty, because the next one overwrites its
 * pointers without destroying what they held.
 */
#include "match/MatrixManager.h"

#include "audio/AudioManager.h"
#include "match/AnimationManager.h"
#include "match/LevelManager.h"
#include "match/Player.h"
#include "match/PowerupBehaviour.h"
#include "match/PowerupController.h"
#include "match/PowerupType.h"
#include "match/UImanager.h"
#include "platform/scene/HandleOrNone.h"

namespace brinewick {
namespace {

constexpr const char* PIRATE_TAG = "Pirate";
constexpr const char* POWERUP_TAG = "Powerup";

PowerupType PowerupKind(const std::string& name) {
  if (name == "Clessidra") return PowerupType::CLESSIDRA;
  if (name == "Diamond") return PowerupType::DIAMOND;
  // Every other name counts as a life, so a new kind needs its own test here or it changes when it
  // moves down.
  return PowerupType::LIFE;
}

}  // namespace

void MatrixManager::Started() {
  engine::Runtime& runtime = GetRuntime();
  player = HandleOrNone(runtime.FindComponentInScene<Player>());
  animMG = HandleOrNone(runtime.FindComponentInScene<AnimationManager>());
  lvMG = HandleOrNone(LevelManager::link);
  uiMG = HandleOrNone(runtime.FindComponentInScene<UImanager>());
  powerupController = HandleOrNone(runtime.FindComponentInScene<PowerupController>());
  // Lives at the start of the match are the ceiling for life power-ups, so LevelManager must have
  // read its perks by now.
  maxLife = lvMG->actualLife;
  timer = 0;
  columns = COLUMNS;
  rows = ROWS;
  ultimaRiga = ROWS - 1;
  clockTime = defaultClockTime = lvMG->clockTime;
  oldIndex = oldCount = 0;
  isDeathAnimation = false;
  matrix = {};
  matrixMenObjects = {};
}

void MatrixManager::Update(float seconds) {
  // The test comes before the addition: the frame that finds the period over does not add its own time.
  if (timer >= clockTime) {
    GameClock();
    // The excess is dropped, so a long frame gives one tick, not several. The reset also follows a
    // tick that GameClock refused.
    timer = 0;
  } else {
    timer += seconds;
  }
  // The endless mode speeds up by 0.0035 s of period per second played.
  if (clockTime >= 0.45f && lvMG->gameMode != "Game" && !isDeathAnimation) {
    // Both periods shrink together, which keeps any gap between them. A period of 1 s is down to
    // 0.79 s after a minute.
    clockTime -= 0.0035f * seconds;
    defaultClockTime -= 0.0035f * seconds;
  }
}

void MatrixManager::GameClock() {
  if (!lvMG->isGame || isDeathAnimation) return;
  const int column = GetRuntime().GetRandom().Range(0, columns);
  if (AudioManager::instance) AudioManager::instance->PlayMovementSFX();
  Step(column);
}

// The order matters: rows move before the spawn row is filled, and losses are counted before the
// catch pass, which empties the bottom row and fills the boats.
void MatrixManager::Step(int column) {
  CreateMenMatrix();
  RefreshMatrixTopDown();
  CreateFirstMatrixLine(column);
  VerifyIfGameOver();
  VerifyIfObjectsAreTaked();
  player->RefreshBoatReadyToJump();
  PlayDefaultAnimations();
}

void MatrixManager::CreateMenMatrix() {
  const Row* sources[ROWS] = {&row1, &row2, &row3, &row4, &rowDeath};
  for (int r = 0; r < ROWS; ++r) {
    for (int c = 0; c < COLUMNS; ++c) matrixMenObjects[r][c] = &(*sources[r])[c];
  }
}

engine::SceneObject* MatrixManager::CreatePirate(int row, int column) {
  return &GetRuntime().CopyTemplate(*matrixMenObjects[row][column], folder);
}

void MatrixManager::Clear(int row, int column) {
  if (matrix[row][column]) GetRuntime().Destroy(*matrix[row][column]);
  matrix[row][column] = nullptr;
}

void MatrixManager::RefreshMatrixTopDown() {
  // Working from the bottom up moves each object one row. From the top down, the same object would
  // be carried on to the last row in a single tick.
  for (int a = ultimaRiga; a >= 1; --a) {
    const int b = a - 1;
    for (int c = 0; c < COLUMNS; ++c) {
      engine::SceneObject* source = matrix[b][c];
      if (!source) {
        matrix[a][c] = nullptr;
      } else if (source->Tag() == PIRATE_TAG) {
        Clear(b, c);
        matrix[a][c] = CreatePirate(a, c);
      } else {
        // The replacement is made first because its kind is read from the old object's name. A
        // pirate needs nothing from its old figure, so that one is cleared first.
        engine::SceneObject& moved = RespawnPowerup(*source, a, c);
        Clear(b, c);
        matrix[a][c] = &moved;
      }
    }
  }
}

engine::SceneObject& MatrixManager::RespawnPowerup(const engine::SceneObject& source, int row, int column) {
  return powerupController->SpawnPowerup(column, KindIndex(PowerupKind(source.Name())), row);
}

int MatrixManager::CheckMultipleInSameColumn(int index) {
  if (index == oldIndex) {
    oldCount += 1;
    // With oldIndex 2 and oldCount 0, two more draws of 2 stay there and the third goes to column
    // 3. From column 3 the shift wraps to 0.
    if (oldCount >= 3) {
      index = (index + 1) % COLUMNS;
      oldCount = 0;
    }
  } else {
    oldCount = 0;
  }
  return index;
}

void MatrixManager::CreateFirstMatrixLine(int index) {
  for (int c = 0; c < COLUMNS; ++c) matrix[0][c] = nullptr;
  index = CheckMultipleInSameColumn(index);
  engine::Random& random = GetRuntime().GetRandom();
  const int a = random.Range(0, 200);
  const int b = random.Range(0, 14);
  // Four of the 200 values give a life. With full lives they fall through to the tests below.
  if (a >= 20 && a <= 23 && lvMG->actualLife < maxLife) {
    matrix[0][index] = &powerupController->SpawnPowerup(index, KindIndex(PowerupType::LIFE), 0);
    return;
  }
  if (a >= 30 && a <= 33) {
    matrix[0][index] = &powerupController->SpawnPowerup(index, KindIndex(PowerupType::CLESSIDRA), 0);
    return;
  }
  // Odds of 5 accept a from 0 to 10. At odds of 0 the value 0 still gives a diamond.
  if (2 * lvMG->diamondOdds >= static_cast<float>(a)) {
    matrix[0][index] = &powerupController->SpawnPowerup(index, KindIndex(PowerupType::DIAMOND), 0);
    return;
  }
  if (b != 0) {
    matrix[0][index] = CreatePirate(0, index);
  } else {
    // One value of b in 14 brings a pair at the outer columns, whatever the index. Boats at
    // positions 1 and 4 can catch both.
    matrix[0][0] = CreatePirate(0, 0);
    matrix[0][3] = CreatePirate(0, 3);
  }
  // Power-up ticks return earlier, so this stays the column chosen on the last pirate tick, though
  // their draws have already changed oldCount.
  oldIndex = index;
}

void MatrixManager::VerifyIfGameOver() {
  const int playerPos = player->playerOnePos;
  const bool oneFree = player->GetIfBoatIsFree("One");
  const bool twoFree = player->GetIfBoatIsFree("Two");
  // Each boat serves two columns. With playerOnePos 1, "One" is over column 0 and "Two" over
  // column 3.
  VerifyIfPirateIsDead(0, 2, playerPos - 1, oneFree);
  VerifyIfPirateIsDead(2, 4, playerPos + 2, twoFree);
}

void MatrixManager::VerifyIfPirateIsDead(int posMinBoat, int posMaxBoat, int playerPos, bool boatFree) {
  for (int c = posMinBoat; c < posMaxBoat; ++c) {
    const engine::SceneObject* cell = matrix[ultimaRiga][c];
    if (!cell || cell->Tag() != PIRATE_TAG) continue;
    if (!boatFree || c != playerPos) {
      PirateLost(c);
      // One loss per half and tick is enough; the pirate stays in its cell until CollectHalf
      // clears it.
      return;
    }
  }
}

void MatrixManager::PirateLost(int column) {
  lvMG->RemoveLife();
  animMG->SharkDeathAnimation(column);
}

void MatrixManager::CollectHalf(int firstColumn, int columnUnderBoat, const char* boat) {
  for (int c = firstColumn; c < firstColumn + 2; ++c) {
    engine::SceneObject* cell = matrix[ultimaRiga][c];
    if (!cell) continue;
    if (c == columnUnderBoat && cell->Tag() == PIRATE_TAG && player->GetIfBoatIsFree(boat)) {
      Clear(ultimaRiga, c);
      player->AddPirateOnBoard(boat);
      // Power-ups below skip the free-place test: a full boat still catches them.
      Caught();
    } else if (c == columnUnderBoat && cell->Tag() == POWERUP_TAG) {
      if (auto* behaviour = cell->FindComponent<PowerupBehaviour>()) behaviour->ActivatePowerup();
      Clear(ultimaRiga, c);
      Caught();
    } else {
      // Missed the boats, or under a full boat: the loss check has counted it already.
      Clear(ultimaRiga, c);
    }
  }
}

void MatrixManager::VerifyIfObjectsAreTaked() {
  const int playerPos = player->playerOnePos;
  // At a shore a boat has no column under it: -1 and 4 match no column of its half.
  CollectHalf(0, playerPos - 1, "One");
  CollectHalf(2, playerPos + 2, "Two");
}

void MatrixManager::PlayDefaultAnimations() {
  animMG->BucketAnimation();
  animMG->SharkAnimation();
  AnimationManager::count += 1;
}

}  // namespace brinewick
