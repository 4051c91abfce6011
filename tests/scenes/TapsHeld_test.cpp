// Taps a player makes while a scene fades out or a panel closes press nothing: the fast second tap of a
// finger that meant one, on the real menu and tutorial scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "match/LevelManager.h"
#include "menu/MenuManager.h"
#include "menu/UnlockLevel.h"
#include "platform/services/AnalyticsNames.h"
#include "platform/ui/Canvas.h"
#include "scenes/BuildList.h"
#include "support/MatchBoot.h"
#include "tutorial/TutorialRun.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;

// The menu after its fade-in, level 2 bought, levels 3 and up for sale.
void VisitMenu(testsupport::MatchBoot& boot) {
  // Level 2 is owned so that a tap reaching its box would ask for another match, which the level
  // number checked later would give away.
  boot.Store().GetLevel(2).isUnlocked = true;
  boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);  // no slides
  boot.runtime.LoadScene(BuildList::MENU);
  boot.runtime.StepSeconds(1, FRAME);
}

// The name must belong to an object in the loaded scene, because the pointer found is dereferenced
// unchecked. Menu boxes can be looked up only until the fade has led to the match.
engine::SceneObject& Named(const testsupport::MatchBoot& boot, const std::string& name) {
  return *boot.runtime.FindNamed(name);
}

// Reads the panel's own flag through the menu's UnlockLevel component, so it has to be called
// while the menu is still loaded.
bool BuyPanelShown(const testsupport::MatchBoot& boot) {
  return boot.runtime.FindComponentInScene<UnlockLevel>()->unlockLevelPanel->ActiveFlag();
}

// Runs the fade out to its end: the match scene it leads to, or the menu still.
std::string SceneAfterTheFade(testsupport::MatchBoot& boot) {
  // The limit of 120 frames keeps a fade that never ends from hanging the test: "Menu" is returned
  // and the caller's comparison with "Game" fails.
  for (int frame = 0; frame < 120 && boot.runtime.ActiveSceneName() == "Menu"; ++frame) boot.Frames(1);
  return boot.runtime.ActiveSceneName();
}

}  // namespace

// Each case builds its own boot or tutorial run, so cases share no scene. A failed ASSERT inside a
// case leaves only that lambda, and the cases after it still run.
TEST(TapsHeld, WhileASceneFadesOutOrAPanelClosesNothingIsPressed) {
  const struct {
    const char* what;
    std::function<void()> play;
  } cases[] = {
      {"a second box during the fade", [] {
         testsupport::MatchBoot boot;
         VisitMenu(boot);
         boot.TapOn(Named(boot, "Level1"));
         boot.Frames(3);
         boot.TapNowOn(Named(boot, "Level2"));
         EXPECT_EQ(SceneAfterTheFade(boot), "Game");
         EXPECT_EQ(LevelManager::link->GetLevel().num, 1) << "the first box tapped is the level played";
       }},
      {"a locked box during the fade", [] {
         testsupport::MatchBoot boot;
         VisitMenu(boot);
         boot.TapOn(Named(boot, "Level1"));
         boot.Frames(3);
         // Level 3 is for sale, so a tap that got through would show itself by opening the buy
         // panel, not by changing the level played.
         boot.TapNowOn(Named(boot, "Level3"));
         boot.Frames(1);
         EXPECT_FALSE(BuyPanelShown(boot));
         EXPECT_EQ(SceneAfterTheFade(boot), "Game");
       }},
      {"a box under a buy panel just closed", [] {
         testsupport::MatchBoot boot;
         VisitMenu(boot);
         boot.TapOn(Named(boot, "Level3"));
         boot.Frames(1);
         ASSERT_TRUE(BuyPanelShown(boot));
         boot.TapOn(*Named(boot, "BuyPanel").FindChild("Board/Close"));
         boot.Frames(1);
         // The panel's flag is already off here although taps are still held, so a hidden panel
         // does not yet mean that the boxes answer.
         ASSERT_FALSE(BuyPanelShown(boot));
         boot.TapNowOn(Named(boot, "Level4"));
         boot.Frames(1);
         EXPECT_FALSE(BuyPanelShown(boot)) << "the second tap of the close fell through";
         // Once the panel has gone, boxes take taps again.
         boot.runtime.StepSeconds(engine::Canvas::CLOSING_SECONDS, FRAME);
         // Repeating the refused tap shows that the box itself works and that only the closing
         // time held it back. The panel was first opened for level 3, so "4" can only come from
         // this tap.
         boot.TapNowOn(Named(boot, "Level4"));
         boot.Frames(1);
         EXPECT_TRUE(BuyPanelShown(boot));
         EXPECT_EQ(boot.runtime.FindComponentInScene<UnlockLevel>()->nome, "4");
       }},
      {"a box under the perk shop just closed", [] {
         testsupport::MatchBoot boot;
         VisitMenu(boot);
         boot.runtime.FindComponentInScene<MenuManager>()->EnablePerkMenu();
         boot.TapOn(*boot.runtime.FindNamed("PerkCanvas")->FindChild("Shop/Board/Close"));
         boot.Frames(1);
         boot.TapNowOn(Named(boot, "Level3"));
         boot.Frames(1);
         EXPECT_FALSE(BuyPanelShown(boot));
       }},
      {"the tutorial's last Play twice", [] {
         testsupport::TutorialRun run;
         run.PlayTo(11);
         run.Press(6);
         // Index 5 is the sixth panel, so this tap repeats the press just made.
         run.boot.TapNowOn(testsupport::TutorialRun::Part(*run.Panels()[5], "baloon/Control"));
         run.Step();
         const std::vector<std::string> events = run.EventNames();
         // Exactly one event is wanted: two would mean the second tap counted, none that the first
         // press never finished the tutorial.
         EXPECT_EQ(std::count(events.begin(), events.end(), engine::AnalyticsNames::TUTORIAL_COMPLETION), 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.play();
  }
}
