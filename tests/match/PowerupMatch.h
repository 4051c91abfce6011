/*
 * Gives power-up tests a small match to drive by hand. The constructor loads a Boot scene so that
 * the run objects and the sound player exist, sets the hourglass perk, then loads the chosen match
 * scene, whose Build creates the objects and fills the public pointers. From there Catch spawns
 * and activates a power-up, the start action of its record acts on the match through
 * PowerupActions, and Frames lets time pass until the entry runs out. The other public helpers
 * read the state back for the checks.
 */
#pragma once

#include <array>
#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/PointScoreController.h"
#include "match/PowerupActions.h"
#include "match/PowerupBehaviour.h"
#include "match/PowerupController.h"
#include "match/PowerupCountdown.h"
#include "match/UImanager.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "progress/GameManager.h"
#include "progress/Stats.h"
#include "scenes/RunObjects.h"

namespace powerupmatch {

// A match scene ("Game" or "Mystery") with exactly the parts the power-ups touch: the rules, the HUD
// with its hourglass clock, the grid and its clock, the power-up controller with the three records
// bound to the actions as the match scenes bind them, over the run objects and the sound player. The
// clock never ticks a move: the match is left not running unless a test starts it.
class PowerupMatch {
 public:
  static constexpr float FRAME = 0.25f;  // exact in binary, so times add up without drift
  // These three numbers index both controller->powerups and controller->powerupTemplates, so they
  // have to follow the order in which Build lists the records.
  static constexpr int LIFE = 0;
  static constexpr int CLESSIDRA = 1;
  static constexpr int DIAMOND = 2;
  // No cell marker is near this place: the markers span x from -1.5 to 1.5 and y from 3 to 0. A
  // power-up found here was not moved to a cell.
  static inline const engine::Vector3 TEMPLATE_PLACE{2.5f, -4.0f, 0};
  // Differs from the "powerup_clessidra" in the record, so a check on the icon can tell which of
  // the two names was used.
  static inline const std::string CLESSIDRA_SPRITE = "hud_clessidra";

  explicit PowerupMatch(const std::string& scene = "Game", int clessidraSeconds = 7)
      : runtime({.online = false}) {
    engine::Log::SetEcho(false);
    runtime.RegisterScene("Boot", [](engine::Runtime& rt) {
      brinewick::RunObjects::Build(rt);
      engine::SceneObject& player = rt.CreateObject("AudioManager");
      player.AddComponent<engine::AudioSource>().SetClip(brinewick::SoundClips::MenuMusic());
      player.AddComponent<brinewick::AudioManager>().clip = brinewick::SoundClips::Effects();
    });
    runtime.RegisterScene("Game", [this](engine::Runtime& rt) { Build(rt); });
    runtime.RegisterScene("Mystery", [this](engine::Runtime& rt) { Build(rt); });
    // Boot has to be loaded and stepped before the next lines, because GameManager::instance comes
    // from its run objects. The perk is then set before the match scene loads, so the match starts
    // with the requested seconds.
    runtime.LoadScene("Boot");
    runtime.StepFrames(3, 1.0f / 60);
    brinewick::GameManager::instance->GetPerksData(brinewick::PerkType::CLESSIDRA).actualSkillValue =
        static_cast<float>(clessidraSeconds);
    runtime.LoadScene(scene);
    runtime.Step(1.0f / 60);  // the grid starts and takes its clock from the level
  }

  void Frames(int count) { runtime.StepFrames(count, FRAME); }

  // A power-up of `kind` entering the bottom row in `column` and landing in a boat there.
  engine::SceneObject& Catch(int kind, int column = 1) {
    engine::SceneObject& object = controller->SpawnPowerup(column, kind, 4);
    object.FindComponent<brinewick::PowerupBehaviour>()->ActivatePowerup();
    return object;
  }

  // The cast turns a negative kind into a huge index, so at() throws for it just as it does for a
  // kind past the last record.
  brinewick::Powerup& Record(int kind) { return controller->powerups.at(static_cast<std::size_t>(kind)); }
  // Finds the entry by the address of its record and returns -1 if there is none. An entry may
  // stand at 0 for a frame before it ends, so test for activity with IsActive, not with a
  // comparison to 0.
  float Remaining(int kind) {
    for (const auto& [powerup, remaining] : controller->activePowerups) {
      if (powerup == &Record(kind)) return remaining;
    }
    return -1;
  }
  bool IsActive(int kind) { return Remaining(kind) != -1; }

  bool ClockShown() const { return clock->ActiveFlag(); }
  bool IconShown() const { return hud->powerupImage->Object().ActiveFlag(); }
  const std::string& CountdownText() const { return countdown->countdownNumber->Text(); }
  float BarFill() const { return countdown->clockLoadingBar->FillAmount(); }
  std::uint64_t BonusSounds() const {
    // Counts plays in the source's history by clip name, not the one-shots still sounding.
    return brinewick::AudioManager::instance->sfxSource->History().Count(
        brinewick::SoundClips::Effect(brinewick::SFX::BONUS).name);
  }

  engine::HeadlessRuntime runtime;
  // None of these pointers own anything. They refer to objects of the match scene, and Build
  // overwrites them when "Game" or "Mystery" loads, so copies taken earlier go stale.
  brinewick::LevelManager* rules = nullptr;
  brinewick::UImanager* hud = nullptr;
  brinewick::MatrixManager* grid = nullptr;
  brinewick::PowerupController* controller = nullptr;
  brinewick::PowerupActions* actions = nullptr;
  brinewick::PowerupCountdown* countdown = nullptr;
  engine::SceneObject* clock = nullptr;
  std::array<std::array<engine::SceneObject*, 4>, 4> markers{};

 private:
  static engine::Template PowerupTemplate() {
    return [](engine::Runtime& rt, engine::SceneObject* parent) -> engine::SceneObject& {
      engine::SceneObject& object = rt.CreateObject("PowerupTemplate", parent);
      object.SetTag("Powerup");
      object.GetTransform().SetLocalPosition(TEMPLATE_PLACE);
      object.AddComponent<brinewick::PowerupBehaviour>();
      return object;
    };
  }

  static engine::TextLabel& Text(engine::Runtime& rt, const std::string& name, engine::SceneObject* parent) {
    return rt.CreateObject(name, parent).AddComponent<engine::TextLabel>();
  }

  static engine::SceneObject& Hidden(engine::Runtime& rt, const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject& object = rt.CreateObject(name, parent);
    object.SetActive(false);
    return object;
  }

  void Build(engine::Runtime& rt) {
    rules = &rt.CreateObject("LevelManager").AddComponent<brinewick::LevelManager>();

    engine::SceneObject& hudObject = rt.CreateObject("HUD");
    hud = &hudObject.AddComponent<brinewick::UImanager>();
    for (int i = 0; i < 3; ++i) hud->lifes.push_back(&Hidden(rt, "Life" + std::to_string(i), &hudObject));
    hud->pirateRemainingText = &Text(rt, "PirateRemaining", &hudObject);
    hud->money = &Text(rt, "Money", &hudObject);
    hud->powerupImage = &Hidden(rt, "PowerupImage", &hudObject).AddComponent<engine::Image>();
    hud->clessidraSprite = CLESSIDRA_SPRITE;
    hud->victoryPanel = &Hidden(rt, "VictoryPanel", &hudObject);
    hud->reward = &Text(rt, "Reward", hud->victoryPanel);
    hud->gameoverPanel = &Hidden(rt, "GameoverPanel", &hudObject);
    hud->adsPanel = &Hidden(rt, "AdsPanel", &hudObject);
    Text(rt, "Timer_Txt", hud->adsPanel);
    hud->returnLifeButton = &Hidden(rt, "ReturnLife", &hudObject);
    hud->scoreFolder = &rt.CreateObject("Scores", &hudObject);
    hud->scoreTemplate = [](engine::Runtime& r, engine::SceneObject* parent) -> engine::SceneObject& {
      engine::SceneObject& popup = r.CreateObject("Score", parent);
      // The label sits on the popup object itself and is bound here, so each copy writes to its
      // own text.
      popup.AddComponent<brinewick::PointScoreController>().scoreText = &popup.AddComponent<engine::TextLabel>();
      return popup;
    };

    clock = &Hidden(rt, "Clock", &hudObject);
    engine::SceneObject& bar = rt.CreateObject("RadialProgressBar", clock);
    engine::Image& loading = rt.CreateObject("LoadingBar", &bar).AddComponent<engine::Image>();
    loading.SetFillMethod(engine::Image::FillMethod::RADIAL_360);
    loading.SetFillAmount(0);
    // Build assigns only clockObject below. The bar and the number that BarFill and CountdownText
    // read are left for PowerupCountdown to fill in, so treat the names and nesting of these
    // children as part of the setup.
    Text(rt, "Countdown_Txt", clock);
    engine::SceneObject& effects = rt.CreateObject("PowerupEffects", &hudObject);
    countdown = &effects.AddComponent<brinewick::PowerupCountdown>();
    countdown->clockObject = clock;
    actions = &effects.AddComponent<brinewick::PowerupActions>();

    grid = &rt.CreateObject("Grid").AddComponent<brinewick::MatrixManager>();
    grid->folder = &rt.CreateObject("Figures");

    controller = &rt.CreateObject("PowerupController").AddComponent<brinewick::PowerupController>();
    controller->folder = &rt.CreateObject("Powerups");
    std::array<std::array<engine::SceneObject*, 4>*, 4> rows{
        &controller->foldersRiga0, &controller->foldersRiga1, &controller->foldersRiga2, &controller->foldersRiga3};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) {
        engine::SceneObject& marker = rt.CreateObject("Cell" + std::to_string(r) + std::to_string(c));
        // Columns 0 to 3 give x = -1.5, -0.5, 0.5 and 1.5, and rows 0 to 3 give y = 3, 2, 1 and 0.
        // "Cell23", row 2 and column 3, stands at (1.5, 1).
        marker.GetTransform().SetPosition({static_cast<float>(c) - 1.5f, 3.0f - static_cast<float>(r), 0});
        markers[r][c] = (*rows[r])[c] = &marker;
      }
    }
    // The records capture this local pointer instead of this, so they keep calling the actions of
    // their own scene even after a later Build changes the member.
    brinewick::PowerupActions* target = actions;
    // The hourglass starts with a duration of 0, and an entry of 0 s would end on the next running
    // frame, so its real length has to be set from the perk when it is caught. Life and diamond
    // act once at the start, and their empty end lists let the entry run out without effect.
    controller->powerups = {
        {"Life", "powerup_life", 1, {[target] { target->AddLife(); }}, {}},
        {"Clessidra", "powerup_clessidra", 0, {[target] { target->SlowDownTimeStartAction(); }},
         {[target] { target->SlowDownTimeEndAction(); }}},
        {"Diamond", "powerup_diamond", 1, {[target] { target->AddDiamondMoney(); }}, {}},
    };
    controller->powerupTemplates = {PowerupTemplate(), PowerupTemplate(), PowerupTemplate()};
  }
};

}  // namespace powerupmatch
