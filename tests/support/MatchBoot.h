#pragma once

#include <vector>

#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "support/ProgressBoot.h"

namespace testsupport {

// A started run with a match scene loaded: "Game" at a level, or "Mystery".
class MatchBoot : public ProgressBoot {
 public:
  MatchBoot();

  // Loads the match; with `skipIntro` the match runs at once instead of after its 2.26 s intro.
  void LoadMatch(int level, bool skipIntro = true);
  void LoadMystery(bool skipIntro = true);

  brinewick::LevelManager& Rules() const { return *brinewick::LevelManager::link; }
  brinewick::MatrixManager& Grid() const;
  brinewick::Player& Boats() const;

  // Runs frames until the grid has ticked once more (the clock period plus one frame at most).
  void NextTick(float frameSeconds = 1.0f / 60);
  // The draws of one tick that spawns: the column, then a (0..199) and b (0..13).
  void ScriptSpawn(int column, int a, int b);
  // A tick that spawns one pirate in `column` (no power-up, no pair).
  void ScriptPirate(int column) { ScriptSpawn(column, 199, 5); }
  // A tap at the middle of a canvas object, as a player's finger would give it.
  void TapOn(const engine::SceneObject& canvasObject);
  // What the grid holds: 'P' pirate, 'L'/'C'/'D' power-ups, '.' empty, row by row from the top.
  std::vector<std::string> Cells() const;

 private:
  void Load(const char* scene, bool skipIntro);
};

}  // namespace testsupport
