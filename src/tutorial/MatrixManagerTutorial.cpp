/*
 * Plays the tutorial as a script counted by contatore, on top of the match's grid rules. Update
 * waits for the first boat to reach a position, GameClock times the falls, and AddContatore moves
 * the count on between them. Each reacts only at the exact counts it tests, so an extra or missing
 * increment skips a step. In order, 0 spawns the pirate, 2 frees the boats, 3 starts the first
 * fall, 5 to 7 change panels and place the diamond, and 8 waits for the boat before the second
 * fall.
 */
#include "tutorial/MatrixManagerTutorial.h"

#include "audio/AudioManager.h"
#include "match/AnimationManager.h"
#include "match/Player.h"
#include "match/PowerupController.h"
#include "match/UImanager.h"
#include "menu/FadeController.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/HandleOrNone.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Tweener.h"
#include "progress/GameManager.h"
#include "services/AnalyticsEvents.h"

namespace brinewick {
namespace {

// Where each panel's balloon slides in from, by the step at which it is shown; other steps keep the last.
struct BalloonOffset {
  std::int32_t contatore;
  float movX;
  float movY;
};
constexpr BalloonOffset BALLOON_OFFSETS[] = {{2, 10, 0},  {3, -20, 0}, {4, 10, 0},  {5, -10, 0},
                                             {6, 0, 10},  {7, -10, 0}, {10, 0, -10}};

void Hide(engine::SceneObject* panel) {
  if (panel) panel->SetActive(false);
}

}  // namespace

void MatrixManagerTutorial::Started() {
  engine::Runtime& runtime = GetRuntime();
  player = HandleOrNone(runtime.FindComponentInScene<Player>());
  animMG = HandleOrNone(runtime.FindComponentInScene<AnimationManager>());
  uiMG = HandleOrNone(runtime.FindComponentInScene<UImanager>());
  powerupController = HandleOrNone(runtime.FindComponentInScene<PowerupController>());
  columns = COLUMNS;
  rows = ROWS;
  ultimaRiga = ROWS - 1;
  clockTime = defaultClockTime = 1;
  timer = 0;
  oldIndex = oldCount = 0;
  passaggiClock = FALLING_STEPS;
  contatore = 0;
  // A hold left by the scene before would stop the power-up timers here.
  isDeathAnimation = false;
  StartRoutine(Parti());
  matrix = {};
  matrixMenObjects = {};
  canMovePlayer = false;
  // This first step runs at once, so the counters must be set and the grid cleared before it.
  GameClock();
}

void MatrixManagerTutorial::Update(float) {
  playerPos = player->playerOnePos;
  // Raising contatore inside the block makes it run once, though the boat may stay at this
  // position for many frames. Movement is locked so that the boat cannot leave during the fall.
  if (playerPos == 2 && contatore == 2) {
    Hide(pannello2);
    canMovePlayer = false;
    contatore += 1;
    StartFallingPhase();
  }
  if (playerPos == 1 && contatore == 8) {
    Hide(pannello2);
    canMovePlayer = false;
    // Starting at 3 gives four steps (3, 2, 1, 0). The first phase needs no such line, because the
    // call in Started already took the count from 4 to 3.
    passaggiClock = FALLING_STEPS - 1;
    contatore += 1;
    StartFallingPhase();
  }
}

void MatrixManagerTutorial::StartFallingPhase() {
  // Steps come at 0.2, 1.2, 2.2 and 3.2 seconds, and the call at 4.2 ends the phase.
  RepeatEvery(FIRST_STEP_DELAY, STEP_PERIOD, [this] { GameClock(); });
}

void MatrixManagerTutorial::GameClock() {
  if (passaggiClock >= 0) {
    Step(0);
    passaggiClock -= 1;
    if (AudioManager::instance) AudioManager::instance->PlayMovementSFX();
    return;
  }
  // Without this the repeating timer would go on raising contatore every second.
  CancelTimers();
  contatore += 1;
  // The first phase starts at 3 and its end adds one, so 5 needs one more increment during the
  // fall, such as the one from Caught.
  if (contatore == 5) {
    startAnimPanel(pannello3);
    canMovePlayer = true;
  }
  if (contatore == 9 && folderFalling) GetRuntime().Destroy(*folderFalling);
}

void MatrixManagerTutorial::CreateFirstMatrixLine(int) {
  for (auto& cell : matrix[0]) cell = nullptr;
  if (contatore == 7) {
    // The spawn call takes the column before the row, the reverse of the matrix indexes.
    matrix[0][3] = &powerupController->SpawnPowerupTutorial(3, 0, diamante);
    contatore += 1;
  } else if (contatore == 0) {
    matrix[0][1] = CreatePirate(0, 1);
    contatore = 1;
  }
}

engine::SceneObject& MatrixManagerTutorial::RespawnPowerup(const engine::SceneObject&, int row, int column) {
  return powerupController->SpawnPowerupTutorial(column, row, diamante);
}

void MatrixManagerTutorial::PirateLost(int column) { animMG->SharkDeathAnimation(column); }

void MatrixManagerTutorial::Caught() { contatore += 1; }

void MatrixManagerTutorial::AddContatore() {
  contatore += 1;
  if (contatore == 2) canMovePlayer = true;
  if (contatore == 6) {
    canMovePlayer = false;
    Hide(pannello3);
    startAnimPanel(pannello4);
  }
  if (contatore == 7) {
    canMovePlayer = true;
    // This places the diamond and raises contatore to 8 before returning, which lets Update start
    // the second phase.
    CreateFirstMatrixLine(0);
  }
}

void MatrixManagerTutorial::TakePanel(engine::SceneObject& panel) {
  // Cleared first because the loop keeps the first match and would otherwise hold on to the
  // previous panel's parts.
  face = nullptr;
  baloon = nullptr;
  for (const auto& child : panel.Children()) {
    if (!face && child->Name() == "face") face = child.get();
    if (!baloon && child->Name() == "baloon") baloon = child.get();
  }
  // The resting pose has to be read before the callers shift the parts, since the tweens use it as
  // their goal.
  scaleTarget = face->GetTransform().LocalScale();
  positionTarget = baloon->GetTransform().Position();
}

engine::Routine MatrixManagerTutorial::Parti() {
  TakePanel(*pannello);
  // The parts are displaced while the panel is still hidden, so it never shows them at rest before
  // the animation. The balloon starts 10 * 192 = 1920 pixels away on y.
  baloon->GetTransform().SetPosition(positionTarget + engine::Vector3{0, 10 * UNIT_PIXELS, 0});
  face->GetTransform().SetLocalScale(scaleTarget - engine::Vector3{1, 1, 1});
  co_await engine::WaitSeconds(4.0f);
  pannello->SetActive(true);
  engine::Tweener::Scale(*face, scaleTarget, 0.8f, {.ease = engine::Ease::OUT_QUART});
  co_await engine::WaitSeconds(0.2f);
  engine::Tweener::Move(*baloon, positionTarget, 1.4f, {.ease = engine::Ease::OUT_BACK});
}

void MatrixManagerTutorial::startAnimPanel(engine::SceneObject* panel) {
  for (const BalloonOffset& offset : BALLOON_OFFSETS) {
    if (offset.contatore != contatore) continue;
    movX = offset.movX;
    movY = offset.movY;
  }
  // Callers raise contatore before coming here. At 5 the table gives -10, so the balloon starts
  // 1920 pixels toward negative x.
  StartRoutine(animUI(panel));
}

engine::Routine MatrixManagerTutorial::animUI(engine::SceneObject* panel) {
  // Counts calls to this routine from 1, the opening panel having been shown by Parti, so the
  // first call here is number 2 and leaves its face still.
  numPanel += 1;
  TakePanel(*panel);
  baloon->GetTransform().SetPosition(positionTarget + engine::Vector3{movX, movY, 0} * UNIT_PIXELS);
  const bool animatesFace = numPanel != 2;
  if (animatesFace) {
    // The third and fifth faces look the other way (x scale -1): they grow out of zero all the same.
    const float d = numPanel == 3 || numPanel == 5 ? -1.0f : 1.0f;
    face->GetTransform().SetLocalScale(face->GetTransform().LocalScale() - engine::Vector3{d, 1, 1});
  }
  panel->SetActive(true);
  if (animatesFace) engine::Tweener::Scale(*face, scaleTarget, 0.6f, {.ease = engine::Ease::OUT_QUART});
  co_await engine::WaitSeconds(0.2f);
  engine::Tweener::Move(*baloon, positionTarget, 1.0f, {.ease = engine::Ease::OUT_BACK});
}

void MatrixManagerTutorial::CreateScore() {
  scoreObject->SetActive(true);
  Hide(pannello5);
  startAnimPanel(pannello6);
  moneyText->SetText("1.000");
}

void MatrixManagerTutorial::LoadGameLevel() {
  GameManager::instance->actualLevel = 1;
  AnalyticsEvents::LogTutorialCompleted();
  // Without a fader in the scene the level is still set and the event logged, but no scene change
  // is requested here.
  if (auto* fader = GetRuntime().FindComponentInScene<FadeController>()) fader->SelectNextScene("Game");
}

void MatrixManagerTutorial::Sound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
}

void MatrixManagerTutorial::Tutorial() { CreatePirate(0, 0); }

}  // namespace brinewick
