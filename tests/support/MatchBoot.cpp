#include "support/MatchBoot.h"

#include "platform/ui/Canvas.h"
#include "scenes/MatchScene.h"

namespace testsupport {

using namespace brinewick;

MatchBoot::MatchBoot() {
  runtime.RegisterScene("Game", MatchScene::Build);
  runtime.RegisterScene("Mystery", MatchScene::Build);
  runtime.RegisterScene("Menu", [](engine::Runtime&) {});
  Start();
}

void MatchBoot::Load(const char* scene, bool skipIntro) {
  runtime.LoadScene(scene);
  Frames(1);  // everything has started
  if (skipIntro) Rules().isGame = true;
}

void MatchBoot::LoadMatch(int level, bool skipIntro) {
  Store().actualLevel = level;
  Load("Game", skipIntro);
}

void MatchBoot::LoadMystery(bool skipIntro) {
  Store().actualLevel = Store().mysteryLevel.num;
  Load("Mystery", skipIntro);
}

void MatchBoot::TapOn(const engine::SceneObject& canvasObject) {
  const engine::Canvas& canvas = *engine::Canvas::Of(canvasObject);
  const engine::Vector3 at = canvas.CanvasToScreen(canvas.CanvasPosition(canvasObject));
  runtime.Tap(at.x, at.y);
}

MatrixManager& MatchBoot::Grid() const { return *runtime.FindComponentInScene<MatrixManager>(); }
Player& MatchBoot::Boats() const { return *runtime.FindComponentInScene<Player>(); }

void MatchBoot::NextTick(float frameSeconds) {
  MatrixManager& grid = Grid();
  // The tick runs on the frame that finds the timer at the period; it then restarts from 0.
  for (int guard = 0; guard < 100000; ++guard) {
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
      line += !cell ? '.' : cell->Tag() == "Pirate" ? 'P' : cell->Name()[0];
    }
    rows.push_back(line);
  }
  return rows;
}

}  // namespace testsupport
