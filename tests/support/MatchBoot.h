#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/SFX.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "match/PowerupController.h"
#include "match/UImanager.h"
#include "platform/text/Culture.h"
#include "support/ProgressBoot.h"

namespace testsupport {

// A started run with a match scene loaded: "Game" at a level, or "Mystery". Numbers show in en-US with
// "." decimals, as the main menu leaves a device of that culture.
class MatchBoot : public ProgressBoot {
 public:
  using Content = std::function<void(engine::Runtime&)>;

  MatchBoot();
  ~MatchBoot();

  // Loads the match and runs its first frame; with `skipIntro` the intro ends at once (as it ends after its
  // 2.26 s: the match runs and the intro is gone).
  void LoadMatch(int level, bool skipIntro = true);
  void LoadMystery(bool skipIntro = true);
  // The tutorial has no scene of its own yet: a "Tutorial" scene (build index 4) holding only `content`,
  // first frame run. Reached any other way (the menu's fade to it) the stand-in is empty until then.
  void LoadTutorial(Content content);

  brinewick::LevelManager& Rules() const { return *brinewick::LevelManager::link; }
  brinewick::UImanager& Hud() const { return *brinewick::UImanager::link; }
  brinewick::MatrixManager& Grid() const;
  brinewick::Player& Boats() const;
  brinewick::PowerupController& Powerups() const;

  // A power-up of `kind` (a PowerupType index) entering the bottom row in `column` and landing in a boat.
  engine::SceneObject& Catch(int kind, int column = 1);
  // The time left of the active power-up of `kind`, or -1 when it is not active.
  float Remaining(int kind) const;

  // Runs frames until the grid has ticked once more (the clock period plus one frame at most).
  void NextTick(float frameSeconds = 1.0f / 60);
  // The draws of one tick that spawns: the column, then a (0..199) and b (0..13).
  void ScriptSpawn(int column, int a, int b);
  // A tick that spawns one pirate in `column` (no power-up, no pair).
  void ScriptPirate(int column) { ScriptSpawn(column, 199, 5); }
  // A tap at the middle of a canvas object, as a player's finger would give it. The button the object
  // is or is part of is first given the frames it needs to take taps (a panel refuses them for a moment
  // after it opens), as a player sees the panel before tapping it.
  void TapOn(const engine::SceneObject& canvasObject);
  // The same tap at once, ready or not.
  void TapNowOn(const engine::SceneObject& canvasObject);
  // What the grid holds: 'P' pirate, 'L'/'C'/'D' power-ups, '.' empty, row by row from the top.
  std::vector<std::string> Cells() const;

  // Takes every life, as missed pirates do, and runs the frame whose end check sees them gone.
  void LoseAllLives();
  // How many of the HUD's life icons are shown.
  int ShownLifeIcons() const;
  // How often the effect has sounded in the run.
  std::uint64_t Played(brinewick::SFX sfx) const;

  // Seconds of game time since the last load.
  double SinceLoad() const { return runtime.Time().time - loadedAt_; }
  // Runs frames of `frameSeconds` until `seconds` have passed since the last load.
  void RunTo(double seconds, float frameSeconds);

 private:
  void Load(const char* scene, bool skipIntro);

  engine::Culture previousCulture_;
  Content tutorial_;
  double loadedAt_ = 0;
};

}  // namespace testsupport
