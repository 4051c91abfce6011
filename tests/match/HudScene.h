/*
 * Gives HUD tests a small match scene with real components, wired by hand in Build. The
 * constructor registers the scenes and starts the runtime; a test then calls Load, after which the
 * accessors reach the HUD and the rules through their static links. Build runs at every load of a
 * match scene but creates the sound player and the ads front end only when none exists. The freeze
 * flag and the culture are global, so the constructor sets them and the destructor puts them back.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "match/AnimationManager.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/PointScoreController.h"
#include "match/RecordManager.h"
#include "match/ReviveAction.h"
#include "match/UImanager.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "services/AdsManager.h"
#include "support/ProgressBoot.h"

namespace matchtest {

// A match scene cut down to the HUD and the partners it talks to: the real match rules, the sound
// player, the rewarded-video front end and the animations that own the 3-2-1 countdown. "Game" and
// "Mystery" are built the same way (Mystery adds the record on the HUD's object); "Menu" is empty.
// Build indices: Boot 0, Game 1, Mystery 2, Menu 3.
class HudScene : public ::testing::Test {
 protected:
  static constexpr int LIFE_ICONS = 4;
  static constexpr const char* CLESSIDRA_PICTURE = "hud_clessidra";

  HudScene() : previousCulture(engine::Culture::Current()) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    brinewick::MatrixManager::isDeathAnimation = false;
    // As the main menu leaves it: the device grouping with "." for decimals.
    engine::Culture::SetCurrent(engine::Culture::Find("en-US")->WithDotDecimalSeparator());
    // The order of these registrations agrees with the build indices listed above, so keep the two
    // in step.
    boot.runtime.RegisterScene("Game", [](engine::Runtime& rt) { Build(rt, false); });
    boot.runtime.RegisterScene("Mystery", [](engine::Runtime& rt) { Build(rt, true); });
    boot.runtime.RegisterScene("Menu", [](engine::Runtime& rt) { rt.CreateObject("MenuRoot"); });
    boot.Start();
  }

  // Runs before the members are destroyed. Without it the next test in the same process would
  // inherit the freeze flag and the changed number format.
  ~HudScene() override {
    brinewick::MatrixManager::isDeathAnimation = false;
    engine::Culture::SetCurrent(previousCulture);
  }

  // Loads a match scene and runs its first frame (the components start).
  void Load(const std::string& scene) {
    boot.runtime.LoadScene(scene);
    Frames(1);
  }
  void Frames(int frames, float seconds = 0.01f) { boot.runtime.StepFrames(frames, seconds); }
  void Seconds(float seconds) { boot.runtime.StepSeconds(seconds, 0.01f); }

  // What the end check reads when the last life has gone and the shark is done.
  void LoseAllLives() {
    // The fields are set directly, without RemoveLife, so the single frame that follows sees a
    // running match with no lives.
    Rules().isGame = true;
    Rules().actualLife = 0;
    Frames(1);
  }

  // The link is dereferenced unchecked, so a match scene has to be loaded first. The same goes for
  // Rules.
  brinewick::UImanager& Hud() const { return *brinewick::UImanager::link; }
  brinewick::LevelManager& Rules() const { return *brinewick::LevelManager::link; }
  brinewick::GameManager& Store() const { return boot.Store(); }
  brinewick::Stats& Statistics() const { return boot.Statistics(); }
  // Finds the button by the name Build gives it under the ads panel; change both together.
  // TimerText depends on "Timer_Txt" in the same way.
  brinewick::ReviveAction& VideoButton() const {
    return *Hud().adsPanel->FindChild("VideoButton")->FindComponent<brinewick::ReviveAction>();
  }
  const std::string& TimerText() const { return Hud().adsPanel->FindChild("Timer_Txt")->FindComponent<engine::TextLabel>()->Text(); }
  // Counts plays by clip name over the source's history. Build reuses an existing player, so
  // compare with an earlier count when a test loads more than one scene.
  std::uint64_t Played(brinewick::SFX sfx) const {
    return brinewick::AudioManager::instance->sfxSource->History().Count(brinewick::SoundClips::Effect(sfx).name);
  }
  int ShownLifeIcons() const {
    int shown = 0;
    for (const engine::SceneObject* icon : Hud().lifes) shown += icon->ActiveFlag() ? 1 : 0;
    return shown;
  }

  testsupport::ProgressBoot boot;

 private:
  static engine::TextLabel& Label(engine::Runtime& rt, const char* name, engine::SceneObject& parent) {
    return rt.CreateObject(name, &parent).AddComponent<engine::TextLabel>();
  }
  // The object is switched off before the caller adds components to it or children under it.
  static engine::SceneObject& Hidden(engine::Runtime& rt, const char* name, engine::SceneObject& parent) {
    engine::SceneObject& object = rt.CreateObject(name, &parent);
    object.SetActive(false);
    return object;
  }

  static void Build(engine::Runtime& rt, bool mystery) {
    using namespace brinewick;
    // A player left by an earlier load is kept, as a second one would compete for the static
    // instance. The ads front end below follows the same rule.
    if (!AudioManager::instance) {
      engine::SceneObject& sound = rt.CreateObject("AudioManager");
      sound.AddComponent<engine::AudioSource>();
      sound.AddComponent<AudioManager>().clip = SoundClips::Effects();
    }
    if (!AdsManager::instance) rt.CreateObject("AdsManager").AddComponent<AdsManager>();
    rt.CreateObject("LevelManager").AddComponent<LevelManager>();

    engine::SceneObject& hudObject = rt.CreateObject("HUD");
    UImanager& hud = hudObject.AddComponent<UImanager>();
    // All icons start hidden, so what ShownLifeIcons counts has been switched on by the code under
    // test.
    for (int i = 0; i < LIFE_ICONS; ++i) hud.lifes.push_back(&Hidden(rt, "Life", hudObject));
    hud.pirateRemainingText = &Label(rt, "Pirates", hudObject);
    hud.money = &Label(rt, "Money", hudObject);
    hud.powerupImage = &Hidden(rt, "PowerupIcon", hudObject).AddComponent<engine::Image>();
    hud.clessidraSprite = CLESSIDRA_PICTURE;
    hud.gameoverPanel = &Hidden(rt, "GameoverPanel", hudObject);
    hud.victoryPanel = &Hidden(rt, "VictoryPanel", hudObject);
    hud.reward = &Label(rt, "Reward", *hud.victoryPanel);
    // Must be set before the timer label and the video button, which are created as its children.
    hud.adsPanel = &Hidden(rt, "AdsPanel", hudObject);
    Label(rt, "Timer_Txt", *hud.adsPanel).SetText("5.0");
    rt.CreateObject("VideoButton", hud.adsPanel).AddComponent<ReviveAction>();
    hud.returnLifeButton = &Hidden(rt, "ReturnLifeButton", hudObject);
    hud.scoreFolder = &rt.CreateObject("Scores", &hudObject);
    // Builds a new popup at each call and returns it inactive, so showing it is up to the caller.
    hud.scoreTemplate = [](engine::Runtime& r, engine::SceneObject* parent) -> engine::SceneObject& {
      engine::SceneObject& popup = r.CreateObject("Score", parent);
      popup.SetActive(false);
      // The right side of an assignment is evaluated first, so the label is added before the
      // controller that points to it.
      popup.AddComponent<PointScoreController>().scoreText = &popup.AddComponent<engine::TextLabel>();
      return popup;
    };
    // Only Mystery gets a record, placed on the HUD's own object; in Game that component is
    // absent.
    if (mystery) hudObject.AddComponent<RecordManager>().recordText = &Label(rt, "Record", hudObject);

    engine::SceneObject& animations = rt.CreateObject("AnimationManager");
    // Starts hidden and is handed to AnimationManager by pointer, so the countdown label shows
    // only once something activates it.
    engine::SceneObject& countDown = Hidden(rt, "CountDown", animations);
    countDown.AddComponent<engine::TextLabel>();
    animations.AddComponent<AnimationManager>().countDown = &countDown;
  }

  // The culture saved by the constructor for the destructor to restore.
  engine::Culture previousCulture;
};

}  // namespace matchtest
