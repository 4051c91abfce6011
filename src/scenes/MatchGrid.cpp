/*
 * Prepares a match's grid as templates rather than live pirates: each cell is a callable that
 * makes one figure at its own place when it is run, and MatrixManager receives them row by row.
 * The power-up half fills a PowerupController with cell markers, records and templates, and binds
 * the records' callbacks to one PowerupActions object. The clock is built before the countdown,
 * which takes a pointer to it.
 */
#include "scenes/MatchGrid.h"

#include <array>
#include <string>

#include "match/Fall.h"
#include "match/FallPowerup.h"
#include "match/MatrixManager.h"
#include "match/PowerupActions.h"
#include "match/PowerupBehaviour.h"
#include "match/PowerupController.h"
#include "match/PowerupCountdown.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/MatchLayout.h"
#include "scenes/WorldSprites.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using L = MatchLayout;

constexpr float CLOCK_SIZE = 150;
constexpr engine::LabelStyle CLOCK_COUNTDOWN{.fontSize = 64, .width = CLOCK_SIZE};

// The pirate figure of one grid cell: its pose and its place.
engine::Template PirateCell(int row, int column) {
  // Indexed by row, so there must be a pose for each of the rows 0 to 4.
  static constexpr const char* POSES[] = {"pirate_pose_top", "pirate_pose_high", "pirate_pose_low",
                                          "pirate_pose_bottom", "pirate_pose_landing"};
  // Row and column are captured by value, since the template is run after this function has
  // returned. Row 1, column 2 gives the high pose at (0.6, 1.8), flipped.
  return [row, column](Runtime& rt, SceneObject* parent) -> SceneObject& {
    SceneObject& pirate = rt.CreateObject("Pirate", parent);
    pirate.SetTag("Pirate");
    pirate.GetTransform().SetPosition({L::COLUMN_X[column], L::ROW_Y[row], 0});
    auto& sprite = pirate.AddComponent<engine::Sprite>(POSES[row]);
    sprite.SetSortingOrder(WorldSprites::FIGURES);
    sprite.SetFlipX(column >= 2);  // the right half leans towards its boat
    pirate.AddComponent<Fall>();
    return pirate;
  };
}

MatrixManager::Row PirateRow(int row) {
  return {PirateCell(row, 0), PirateCell(row, 1), PirateCell(row, 2), PirateCell(row, 3)};
}

// The hourglass clock of the HUD, driven by the countdown on the actions' object.
SceneObject& BuildClock(Runtime& rt, SceneObject& hud) {
  SceneObject& clock = UiBoxes::Picture(rt, "Clock", &hud, "hud_clock_back", L::CLOCK, CLOCK_SIZE, CLOCK_SIZE);
  SceneObject& bar = UiBoxes::Box(rt, "RadialProgressBar", &clock, {0, 0, 0}, CLOCK_SIZE, CLOCK_SIZE);
  SceneObject& loading = UiBoxes::Picture(rt, "LoadingBar", &bar, "hud_clock_fill", {0, 0, 0}, CLOCK_SIZE, CLOCK_SIZE);
  loading.FindComponent<engine::Image>()->SetFillMethod(engine::Image::FillMethod::RADIAL);
  engine::UiLabels::Text(rt, "Countdown_Txt", &clock, "0", {0, 0, 0}, CLOCK_COUNTDOWN);
  // The back, the fill and the number all hang under this object, so one switch hides or shows
  // them together.
  clock.SetActive(false);
  return clock;
}

}  // namespace

void MatchGrid::Build(Runtime& rt) { AuthorRows(rt.CreateObject("Grid").AddComponent<MatrixManager>()); }

// Stores templates only; the one object created here is the folder. The runtime comes from the
// component's own object, so the component must be attached first.
void MatchGrid::AuthorRows(MatrixManager& matrix) {
  Runtime& rt = matrix.Object().GetRuntime();
  matrix.row1 = PirateRow(0);
  matrix.row2 = PirateRow(1);
  matrix.row3 = PirateRow(2);
  matrix.row4 = PirateRow(3);
  matrix.rowDeath = PirateRow(4);
  matrix.folder = &rt.CreateObject("Pirates", &matrix.Object());
}

void MatchGrid::BuildPowerups(Runtime& rt, SceneObject& hud) {
  SceneObject& root = rt.CreateObject("Powerups");
  auto& controller = root.AddComponent<PowerupController>();
  controller.folder = &rt.CreateObject("PowerupFolder", &root);
  // Makes one row's four empty marker objects at the cell centres, returned in column order.
  // Cell23, for row 2 and column 3, stands at (1.8, 0.6).
  auto markers = [&](int row) {
    std::array<SceneObject*, 4> cells{};
    for (int c = 0; c < 4; ++c) {
      cells[static_cast<std::size_t>(c)] = &rt.CreateObject("Cell" + std::to_string(row) + std::to_string(c), &root);
      cells[static_cast<std::size_t>(c)]->GetTransform().SetPosition({L::COLUMN_X[c], L::ROW_Y[row], 0});
    }
    return cells;
  };
  controller.foldersRiga0 = markers(0);
  controller.foldersRiga1 = markers(1);
  controller.foldersRiga2 = markers(2);
  controller.foldersRiga3 = markers(3);
  controller.foldersRiga4 = markers(4);

  SceneObject& clock = BuildClock(rt, hud);
  SceneObject& actionsObject = rt.CreateObject("PowerupActions", &root);
  actionsObject.AddComponent<PowerupCountdown>().clockObject = &clock;
  // The actions live on this scene's object; a power-up record can outlive it (the controller's copy).
  const engine::Handle<PowerupActions> act = engine::HandleOf(actionsObject.AddComponent<PowerupActions>());
  // Wraps a PowerupActions method in a callback that looks the object up through the handle at
  // each call, and does nothing once it is gone.
  auto call = [act](void (PowerupActions::*action)()) {
    return [act, action] {
      if (PowerupActions* actions = act.Get()) (actions->*action)();
    };
  };
  // Only Clessidra fills the last list: its slowdown has to be ended as well as started.
  controller.powerups = {
      Powerup{"Life", "powerup_life", 0.1f, {call(&PowerupActions::AddLife)}, {}},
      Powerup{"Clessidra", "powerup_clessidra", 0, {call(&PowerupActions::SlowDownTimeStartAction)},
              {call(&PowerupActions::SlowDownTimeEndAction)}},
      Powerup{"Diamond", "powerup_diamond", 0.1f, {call(&PowerupActions::AddDiamondMoney)}, {}},
  };
  for (const char* picture : {"powerup_life", "powerup_clessidra", "powerup_diamond"}) {
    // The picture pointer is copied into the template, because the loop variable is gone by the
    // time it runs; the string literal it points to lasts for the whole program.
    controller.powerupTemplates.push_back([picture](Runtime& r, SceneObject* parent) -> SceneObject& {
      SceneObject& object = r.CreateObject("Powerup", parent);
      object.SetTag("Powerup");
      object.AddComponent<engine::Sprite>(picture).SetSortingOrder(WorldSprites::FIGURES);
      object.AddComponent<PowerupBehaviour>();
      SceneObject& target = r.CreateObject("Target", &object);
      // 1.8 - 3.0 gives -1.2. The rows are evenly spaced, so this one offset suits every row, and
      // as a child the target moves with its power-up.
      target.GetTransform().SetLocalPosition({0, L::ROW_Y[1] - L::ROW_Y[0], 0});  // one row lower
      object.AddComponent<FallPowerup>().target = &target;
      return object;
    });
  }
}

}  // namespace brinewick
