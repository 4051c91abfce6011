// Every button of every scene, and every control of its panels, answers a press with the default click,
// once: each scene is built with all its panels shown, and each button that takes clicks is pressed on a
// fresh build of its own, the sound player's effects source recording what plays.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/SFX.h"
#include "match/UImanager.h"
#include "menu/ConfirmController.h"
#include "menu/FortuneWheelManager.h"
#include "menu/MenuManager.h"
#include "menu/RateBox.h"
#include "menu/UnlockLevel.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "scenes/BuildList.h"
#include "scenes/FrameHook.h"
#include "scenes/MenuLanguage.h"
#include "support/MatchBoot.h"
#include "tutorial/MatrixManagerTutorial.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;

using Show = std::function<void(testsupport::MatchBoot&)>;

void ShowMenu(testsupport::MatchBoot& boot) {
  boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);  // the slides wait for the picker
  boot.runtime.LoadScene(BuildList::MENU);
  boot.runtime.StepSeconds(1, FRAME);
  boot.TapOn(*boot.runtime.FindNamed("MenuCanvas")->FindChild(MenuLanguage::BUTTON));
  boot.Frames(1);
  MenuManager& menu = *boot.runtime.FindComponentInScene<MenuManager>();
  boot.runtime.FindComponentInScene<UnlockLevel>()->ActiveBuyPanel("3", 1000);
  ConfirmController::link->ActiveConfirmPanel("Life");
  menu.EnablePerkMenu();
  menu.rateBox->Object().SetActive(true);
  menu.tutorial->SetActive(true);
  boot.runtime.FindNamed("WheelCanvas")->FindChild("FortuneWheel/WheelPanel")->SetActive(true);
  FortuneWheelManager& wheel = *boot.runtime.FindComponentInScene<FortuneWheelManager>();
  wheel.popupVincita->SetActive(true);
  wheel.TurnButton->SetInteractable(true);  // as once the wait is over and a video is ready
}

void ShowMatch(testsupport::MatchBoot& boot) {
  boot.LoadMatch(1);
  const UImanager& hud = boot.Hud();
  for (engine::SceneObject* shown : {hud.victoryPanel, hud.gameoverPanel, hud.adsPanel, hud.returnLifeButton,
                                     hud.victoryShare, hud.gameoverShare}) {
    if (shown) shown->SetActive(true);
  }
}

void ShowTutorial(testsupport::MatchBoot& boot) {
  boot.LoadTutorial();
  const MatrixManagerTutorial& script = *boot.runtime.FindComponentInScene<MatrixManagerTutorial>();
  for (engine::SceneObject* panel : {script.pannello, script.pannello2, script.pannello3, script.pannello4,
                                     script.pannello5, script.pannello6}) {
    panel->SetActive(true);
  }
}

void ShowIntro(testsupport::MatchBoot& boot) {
  boot.runtime.LoadScene(BuildList::INTRO);
  boot.runtime.StepSeconds(6, FRAME);  // the bar full, the play button in
}

// The buttons that take a press once the scene's panels have settled, in the scene's order. Sheets that
// only keep taps from what lies under them take none.
std::vector<engine::Button*> Pressable(testsupport::MatchBoot& boot, const Show& show) {
  show(boot);
  boot.runtime.StepSeconds(1, FRAME);  // past every panel's tap guard
  std::vector<engine::Button*> buttons;
  for (engine::Button* button : boot.runtime.FindComponentsInScene<engine::Button>()) {
    if (button->AcceptsClicks()) buttons.push_back(button);
  }
  return buttons;
}

// A press as a tap gives it: inside a frame, so that a scene it loads waits for the frame's end.
bool PressInAFrame(testsupport::MatchBoot& boot, engine::Button& button) {
  // Shared with the hook, which outlives this call until its object's destroy is done.
  auto pressed = std::make_shared<std::optional<bool>>();
  engine::SceneObject& finger = boot.runtime.CreateObject("Finger");
  finger.AddComponent<FrameHook>([pressed, handle = engine::HandleOf(button)] {
    if (!pressed->has_value()) *pressed = handle && handle->Click();
  });
  const auto lifted = engine::HandleOf(finger);
  boot.Frames(1);
  if (lifted) boot.runtime.Destroy(*lifted);  // a press that loaded a scene took it already
  return pressed->value_or(false);
}

std::string PathOf(const engine::SceneObject& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

}  // namespace

TEST(ClickSounds, EveryButtonOfEveryScenePlaysTheDefaultClickOnce) {
  const struct {
    const char* scene;
    Show show;
  } scenes[] = {{"Intro", ShowIntro}, {"Menu", ShowMenu}, {"Game", ShowMatch}, {"Tutorial", ShowTutorial}};
  for (const auto& s : scenes) {
    SCOPED_TRACE(s.scene);
    std::size_t count = 0;
    {
      testsupport::MatchBoot boot;
      count = Pressable(boot, s.show).size();
    }
    EXPECT_GT(count, 0u);
    for (std::size_t i = 0; i < count; ++i) {
      testsupport::MatchBoot boot;
      const std::vector<engine::Button*> buttons = Pressable(boot, s.show);
      ASSERT_EQ(buttons.size(), count);
      const std::string path = PathOf(buttons[i]->Object());
      const std::uint64_t before = boot.Played(SFX::DEFAULTBUTTON);
      ASSERT_TRUE(PressInAFrame(boot, *buttons[i])) << path;
      boot.runtime.StepSeconds(0.5f, FRAME);  // a slide plays its click once it has started
      EXPECT_EQ(boot.Played(SFX::DEFAULTBUTTON) - before, 1u) << path;
    }
  }
}
