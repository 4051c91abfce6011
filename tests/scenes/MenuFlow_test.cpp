// The intro and the menu as built for the game, worked by taps the way a player works them: the whole
// flow from the intro through a won level and back, buying a level, the warning without the coins, a
// perk upgrade in the shop, the rate prompt's store link and the quit button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/AnimLevelNum.h"
#include "menu/MenuManager.h"
#include "platform/services/LinkOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "progress/Perk.h"
#include "scenes/BuildList.h"
#include "scenes/SceneFader.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;

class RecordingLinks : public engine::LinkOpener {
 public:
  explicit RecordingLinks(std::vector<std::string>& opened) : opened_(opened) {}
  void Attach(engine::Runtime&) override {}
  void Open(const std::string& url) override { opened_.push_back(url); }

 private:
  std::vector<std::string>& opened_;
};

class MenuFlow : public ::testing::Test {
 protected:
  testsupport::MatchBoot boot;

  // A returning player: the first visit's slides were seen, so the menu opens on its map.
  MenuFlow() { boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1); }

  // An object by its path under one of the menu's canvases (hidden ones too), or a shown one by name.
  engine::SceneObject& Named(const std::string& path) const {
    for (const char* canvas : {"MenuCanvas", "PerkCanvas"}) {
      if (engine::SceneObject* root = boot.runtime.FindNamed(canvas)) {
        if (engine::SceneObject* found = root->FindChild(path)) return *found;
      }
    }
    engine::SceneObject* found = boot.runtime.FindNamed(path);
    if (!found) throw std::logic_error("no object " + path);
    return *found;
  }
  std::string Text(const std::string& path) const { return Named(path).FindComponent<engine::TextLabel>()->Text(); }
  float Alpha(const std::string& path) const { return Named(path).FindComponent<engine::Image>()->GetColor().a; }
  void Tap(const std::string& path) {
    boot.TapOn(Named(path));
    boot.Frames(2);
  }
  // From the intro: the play button once it has slid in.
  void PlayFromTheIntro() {
    ASSERT_EQ(boot.runtime.ActiveSceneName(), BuildList::INTRO);
    boot.runtime.StepSeconds(4.8f, FRAME);
    Tap("Play");
    ASSERT_EQ(boot.runtime.ActiveSceneName(), BuildList::MENU);
  }
  void VisitMenu() {
    boot.runtime.LoadScene(BuildList::MENU);
    boot.Frames(1);
  }
  // A tap on a box, then its fade to the match.
  void EnterLevel(int num) {
    Tap("Level" + std::to_string(num));
    boot.runtime.StepSeconds(SceneFader::FADE_SECONDS + 0.1f, FRAME);
  }
  // The match plays on past its intro and its quota is met.
  void Win() {
    boot.Rules().isGame = true;
    if (auto* intro = boot.runtime.FindComponentInScene<AnimLevelNum>()) boot.runtime.Destroy(intro->Object());
    boot.Rules().pirateRemaining = 0;
    boot.Frames(1);
    ASSERT_TRUE(boot.Hud().victoryPanel->ActiveFlag());
  }
  void TapOnPanel(engine::SceneObject* panel, const char* button) {
    boot.TapOn(*panel->FindChild(button));
    boot.Frames(2);
  }
};

}  // namespace

TEST_F(MenuFlow, IntroToMenuToAWonLevelToTheNextAndBackShowsTheMarkerAndKeepsTheProgress) {
  PlayFromTheIntro();
  EXPECT_FALSE(Named("Level1/Completed").ActiveFlag());
  EXPECT_FALSE(Named("Level1/Lock").ActiveFlag());
  EXPECT_TRUE(Named("Level2/Lock").ActiveFlag());

  EnterLevel(1);
  ASSERT_EQ(boot.runtime.ActiveSceneName(), BuildList::GAME);
  EXPECT_EQ(boot.Store().actualLevel, 1);
  Win();
  TapOnPanel(boot.Hud().victoryPanel, "NextButton");
  ASSERT_EQ(boot.runtime.ActiveSceneName(), BuildList::GAME);
  EXPECT_EQ(boot.Store().actualLevel, 2);

  // Level 2 lost, and back to the menu from its game-over panel.
  boot.Rules().isGame = true;
  boot.LoseAllLives();
  for (int frame = 0; frame < 60 * 60 && !boot.Hud().isCountdownAds; ++frame) boot.Frames(1);
  TapOnPanel(boot.Hud().adsPanel, "DeclineButton");
  TapOnPanel(boot.Hud().gameoverPanel, "MenuButton");
  ASSERT_EQ(boot.runtime.ActiveSceneName(), BuildList::MENU);
  EXPECT_TRUE(Named("Level1/Completed").ActiveFlag());
  EXPECT_FALSE(Named("Level2/Completed").ActiveFlag());
  EXPECT_FLOAT_EQ(Alpha("Level2"), 1);
  EXPECT_FALSE(Named("Level2/Lock").ActiveFlag());
  EXPECT_FLOAT_EQ(Alpha("Level3"), 0.35f);
  const GameData saved = boot.Decode(boot.ReadSaveBytes());
  EXPECT_TRUE(saved.levelsData.listaLivelli[0].isCompleted);
  EXPECT_TRUE(saved.levelsData.listaLivelli[1].isUnlocked);
}

TEST_F(MenuFlow, BuyingALevelWithExactlyItsPriceLeavesNoCoinsAndSavesBothChanges) {
  PlayFromTheIntro();
  const int price = boot.Store().GetLevel(3).price;
  ASSERT_GT(price, 999);  // shown with a grouping comma
  boot.Store().actualMoney = price;
  Tap("Level3");
  ASSERT_TRUE(Named("BuyPanel").ActiveFlag());
  EXPECT_EQ(Text("BuyPanel/Board/Title"), "Unlock level 3?");
  const std::string digits = std::to_string(price);
  EXPECT_EQ(Text("BuyPanel/Board/Price_Txt"), digits.substr(0, digits.size() - 3) + "," + digits.substr(digits.size() - 3));

  Tap("BuyPanel/Board/BuyButton");
  EXPECT_FALSE(Named("BuyPanel").ActiveFlag());
  EXPECT_EQ(boot.Store().actualMoney, 0);
  EXPECT_FLOAT_EQ(Alpha("Level3"), 1);
  EXPECT_FALSE(Named("Level3/Lock").ActiveFlag());
  EXPECT_FLOAT_EQ(Alpha("Level4"), 0.35f);
  const GameData saved = boot.Decode(boot.ReadSaveBytes());
  EXPECT_EQ(saved.actualMoney, 0);
  EXPECT_TRUE(saved.levelsData.listaLivelli[2].isUnlocked);
  EXPECT_FALSE(saved.levelsData.listaLivelli[3].isUnlocked);

  // The bought level now starts its match.
  EnterLevel(3);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), BuildList::GAME);
  EXPECT_EQ(boot.Store().actualLevel, 3);
}

TEST_F(MenuFlow, WithoutTheCoinsTheWarningDropsInAndNothingMoves) {
  PlayFromTheIntro();
  const int price = boot.Store().GetLevel(3).price;
  boot.Store().actualMoney = price - 1;
  boot.Store().SaveGame();
  const std::string before = boot.ReadSaveBytes();
  Tap("Level3");
  Tap("BuyPanel/Board/BuyButton");
  EXPECT_TRUE(Named("NotEnoughMoney").ActiveFlag());
  EXPECT_FALSE(Named("BuyPanel").ActiveFlag());
  EXPECT_EQ(boot.Store().actualMoney, price - 1);
  EXPECT_FLOAT_EQ(Alpha("Level3"), 0.35f);
  EXPECT_EQ(boot.ReadSaveBytes(), before);
  // It leaves again by itself.
  boot.runtime.StepSeconds(3, FRAME);
  EXPECT_FALSE(Named("NotEnoughMoney").ActiveFlag());
}

TEST_F(MenuFlow, APerkUpgradeThroughTheShopTakesTheCoinsAndRedrawsTheEntry) {
  PlayFromTheIntro();
  boot.Store().actualMoney = 75;
  Tap("Perks");
  const engine::Canvas& shop = *Named("PerkCanvas").FindComponent<engine::Canvas>();
  ASSERT_TRUE(shop.IsLive());
  EXPECT_EQ(Text("Shop/Board/Coins/Balance"), "75");

  // The extra life costs more than the balance: the warning, and nothing else.
  Tap("Shop/Board/Perk0/UpgradeButton");
  EXPECT_TRUE(Named("PerkNotEnoughMoney").ActiveFlag());
  EXPECT_FALSE(Named("ConfirmPanel").ActiveFlag());

  Tap("Shop/Board/Perk1/UpgradeButton");
  ASSERT_TRUE(Named("ConfirmPanel").ActiveFlag());
  EXPECT_EQ(Text("ConfirmPanel/Board/Title"), "Hourglass");
  EXPECT_EQ(Text("ConfirmPanel/Board/Price_Txt"), "75");
  Tap("ConfirmPanel/Board/ConfirmButton");
  EXPECT_FALSE(Named("ConfirmPanel").ActiveFlag());
  EXPECT_EQ(boot.Store().actualMoney, 0);
  EXPECT_EQ(Text("Shop/Board/Perk1/Level_Txt"), "LV 2");
  EXPECT_EQ(Text("Shop/Board/Perk1/Price_Txt"), "250");
  EXPECT_EQ(Text("Shop/Board/Perk1/Value_Txt"), "5.5s");
  EXPECT_EQ(Text("Shop/Board/Perk1/NextValue_Txt"), "6s");
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).perksData.listaPowerup[1].actualLevel, 2);

  Tap("Shop/Board/Close");
  EXPECT_FALSE(shop.IsLive());
}

TEST_F(MenuFlow, RateNowHandsTheStorePageToThePlatformAndPutsThePromptAway) {
  std::vector<std::string> opened;
  boot.runtime.GetServices().SetLinks(std::make_unique<RecordingLinks>(opened));
  boot.runtime.GetSettings().SetInt("rateCount", MenuManager::RATE_EVERY - 1);
  VisitMenu();
  ASSERT_TRUE(Named("RateBox").ActiveFlag());
  Tap("RateBox/Board/RateNow");
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=" + boot.config.packageId});
  EXPECT_FALSE(Named("RateBox").ActiveFlag());
}

TEST(MenuHooks, TheQuitButtonCallsTheProgramsQuitAndTheDeveloperAidOnlyComesWhenAsked) {
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "developer" : "player");
    testsupport::ProgressBoot boot;
    int quits = 0;
    BuildList::Register(boot.runtime, {.quit = [&quits] { ++quits; }, .developer = developer});
    boot.Start();
    boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);  // the map, not the first visit's slides
    boot.runtime.LoadScene(BuildList::MENU);
    boot.Frames(30);
    EXPECT_EQ(boot.runtime.FindNamed("FreeCoins") != nullptr, developer);
    engine::SceneObject& quit = *boot.runtime.FindNamed("Quit");
    const engine::Canvas& canvas = *engine::Canvas::Of(quit);
    const engine::Vector3 at = canvas.CanvasToScreen(canvas.CanvasPosition(quit));
    boot.runtime.Tap(at.x, at.y);
    boot.Frames(1);
    EXPECT_EQ(quits, 1);
  }
}
