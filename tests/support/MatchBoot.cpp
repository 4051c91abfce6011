/*
 * Drives the match scenes frame by frame for tests, on top of the game that ProgressBoot starts.
 * The constructor fixes the culture and boots the game; a test then calls one of the Load methods,
 * and the accessors for the scene's objects need that load first, as they dereference what they
 * find. Helpers such as NextTick, TapOn and RunTo advance the run by stepping frames, and Cells,
 * Remaining and Played read its state without stepping. The culture and the static death flag
 * outlive a run, so the destructor puts them back for the next test.
 */
#include "support/MatchBoot.h"

#include <stdexcept>

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "match/AnimLevelNum.h"
#include "match/PowerupBehaviour.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace testsupport {

using namespace brinewick;

MatchBoot::MatchBoot() : previousCulture_(engine::Culture::Current()) {
  engine::Culture::SetCurrent(engine::Culture::Find("en-US")->WithDotDecimalSeparator());
  engine::Log::SetEcho(false);
  MatrixManager::isDeathAnimation = false;  // a scene without a grid would inherit it
  Start();
  // The tutorial's stand-in takes the build index the tutorial will have.
  runtime.RegisterScene("Tutorial", [this](engine::Runtime& rt) {
    // Read when the scene loads, not when it is registered, so the content LoadTutorial sets later
    // is the one used.
    if (tutorial_) tutorial_(rt);
  });
}

MatchBoot::~MatchBoot() {
  MatrixManager::isDeathAnimation = false;
  engine::Culture::SetCurrent(previousCulture_);
}

void MatchBoot::Load(const char* scene, bool skipIntro) {
  runtime.LoadScene(scene);
  // Taken before the first frame, so SinceLoad counts that frame too.
  loadedAt_ = runtime.Time().time;
  Frames(1);  // everything has started
  if (!skipIntro) return;
  Rules().isGame = true;
  // The intro is looked up after the first frame. If it is already gone there is nothing to
  // destroy.
  if (auto* intro = runtime.FindComponentInScene<AnimLevelNum>()) runtime.Destroy(intro->Object());
}

void MatchBoot::LoadMatch(int level, bool skipIntro) {
  // Set before the load, so that the level is in place when the scene starts.
  Store().actualLevel = level;
  Load("Game", skipIntro);
}

void MatchBoot::LoadMystery(bool skipIntro) {
  Store().actualLevel = Store().mysteryLevel.num;
  Load("Mystery", skipIntro);
}

void MatchBoot::LoadTutorial(Content content) {
  tutorial_ = std::move(content);
  Load("Tutorial", false);
}

void MatchBoot::TapOn(const engine::SceneObject& canvasObject) {
  // The button the tap is for: on the object, or the one it is part of.
  const engine::Button* button = nullptr;
  // Climbs from the object to its ancestors and stops at the nearest button, so a tap on a label
  // finds the button around it.
  for (const engine::SceneObject* at = &canvasObject; at && !button; at = at->Parent()) {
    button = at->FindComponent<engine::Button>();
  }
  // Waits at most 120 frames, which is 2 s at 1/60 s. Without a button it does not wait, and after
  // the limit the tap is made anyway.
  for (int frame = 0; button && frame < 120 && !button->AcceptsClicks(); ++frame) Frames(1);
  TapNowOn(canvasObject);
}

void MatchBoot::TapNowOn(const engine::SceneObject& canvasObject) {
  const engine::Canvas& canvas = *engine::Canvas::Of(canvasObject);
  const engine::Vector3 at = canvas.CanvasToScreen(canvas.CanvasPosition(canvasObject));
  runtime.Tap(at.x, at.y);
}

MatrixManager& MatchBoot::Grid() const { return *runtime.FindComponentInScene<MatrixManager>(); }
Player& MatchBoot::Boats() const { return *runtime.FindComponentInScene<Player>(); }
PowerupController& MatchBoot::Powerups() const { return *runtime.FindComponentInScene<PowerupController>(); }

engine::SceneObject& MatchBoot::Catch(int kind, int column) {
  engine::SceneObject& object = Powerups().SpawnPowerup(column, kind, MatrixManager::ROWS - 1);
  object.FindComponent<PowerupBehaviour>()->ActivatePowerup();
  return object;
}

float MatchBoot::Remaining(int kind) const {
  // An index outside the table makes at() throw. Active power-ups are matched by the address of
  // their record, so this must stay a reference: a copy would never match.
  const Powerup& record = Powerups().powerups.at(static_cast<std::size_t>(kind));
  for (const auto& [powerup, remaining] : Powerups().activePowerups) {
    if (powerup == &record) return remaining;
  }
  return -1;
}

void MatchBoot::NextTick(float frameSeconds) {
  MatrixManager& grid = Grid();
  // The tick runs on the frame that finds the timer at the period; it then restarts from 0.
  for (int guard = 0; guard < 100000; ++guard) {
    // Read before the step, because the tick inside the step restarts the timer. The guard turns a
    // timer that stands still into an exception instead of an endless loop.
    const bool ticks = grid.timer >= grid.clockTime;
    runtime.Step(frameSeconds);
    if (ticks) return;
  }
  throw std::runtime_error("the grid never ticked");
}

void MatchBoot::ScriptSpawn(int column, int a, int b) {
  runtime.ScriptRandom({static_cast<double>(column), static_cast<double>(a), static_cast<double>(b)});
}

std::vector<std::string> MatchBoot::Cells() const {
  std::vector<std::string> rows;
  for (const auto& row : Grid().matrix) {
    std::string line;
    for (const engine::SceneObject* cell : row) {
      // The tag decides first; other objects show the first letter of their name.
      line += !cell ? '.' : cell->Tag() == "Pirate" ? 'P' : cell->Name()[0];
    }
    rows.push_back(line);
  }
  return rows;
}

void MatchBoot::LoseAllLives() {
  Rules().isGame = true;
  while (Rules().actualLife > 0) Rules().RemoveLife();
  Frames(1);
}

int MatchBoot::ShownLifeIcons() const {
  int shown = 0;
  for (const engine::SceneObject* icon : Hud().lifes) shown += icon->ActiveFlag() ? 1 : 0;
  return shown;
}

std::uint64_t MatchBoot::Played(SFX sfx) const {
  return AudioManager::instance->sfxSource->History().Count(SoundClips::Effect(sfx).name);
}

// The tolerance absorbs rounding in the summed frame times: a clock at 0.9999999 counts as having
// reached 1, where a plain comparison would run one frame more.
void MatchBoot::RunTo(double seconds, float frameSeconds) {
  while (SinceLoad() < seconds - 1e-6) runtime.Step(frameSeconds);
}

}  // namespace testsupport
