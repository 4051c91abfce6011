#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/HudScene.h"
#include "platform/scene/Handle.h"
#include "platform/text/NumberFormat.h"
#include "progress/GameData.h"

using namespace brinewick;
using matchtest::HudScene;

namespace {

// "4.9" for 49 tenths: the countdown's expected text, worked out from whole tenths.
std::string Tenths(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

struct Change {
  int frame;  // 10 ms frames after the offer opened
  std::string text;
};

}  // namespace

using HudStart = HudScene;

TEST_F(HudStart, ShowsTheCountersCoinsAndOneIconPerLife) {
  Store().actualMoney = 12500;
  Store().GetPerksData(PerkType::LIFE).actualSkillValue = 3.0f;
  Load("Game");
  ASSERT_NE(UImanager::link, nullptr);
  EXPECT_EQ(Hud().lvMG, LevelManager::link);
  EXPECT_EQ(Hud().pirateRemainingText->Text(), std::to_string(Store().GetLevel(1).pirateTarget));
  EXPECT_EQ(Hud().money->Text(), "12,500");
  ASSERT_EQ(Rules().actualLife, 3);
  for (int i = 0; i < LIFE_ICONS; ++i) EXPECT_EQ(Hud().lifes[static_cast<std::size_t>(i)]->ActiveFlag(), i < 3) << i;
  EXPECT_FALSE(Hud().hideReviveButton);
  EXPECT_FALSE(Hud().isCountdownAds);
}

TEST_F(HudStart, LifeIconsFollowTheLivesLostAndGained) {
  Load("Game");
  ASSERT_EQ(Rules().actualLife, 2);
  Rules().RemoveLife();
  EXPECT_TRUE(Hud().lifes[0]->ActiveFlag());
  EXPECT_FALSE(Hud().lifes[1]->ActiveFlag());
  Rules().RemoveLife();
  EXPECT_EQ(ShownLifeIcons(), 0);
  Rules().AddLife();
  EXPECT_TRUE(Hud().lifes[0]->ActiveFlag());
  EXPECT_EQ(ShownLifeIcons(), 1);
}

TEST_F(HudStart, PirateCounterCountsDownInALevelAndUpInTheMystery) {
  Load("Game");
  const int target = Rules().pirateRemaining;
  Rules().DecreasePirateRemaining();
  EXPECT_EQ(Hud().pirateRemainingText->Text(), std::to_string(target - 1));
  Load("Mystery");
  Rules().AddPiratesRescued();
  Rules().AddPiratesRescued();
  EXPECT_EQ(Hud().pirateRemainingText->Text(), "2");
}

TEST_F(HudStart, PowerupIconShowsTheHourglassPictureOnlyForTheHourglass) {
  Load("Game");
  const struct {
    const char* name;
    std::string picture;
  } cases[] = {{"Clessidra", CLESSIDRA_PICTURE}, {"Life", ""}, {"Diamond", ""}};
  for (const auto& c : cases) {
    Hud().powerupImage->SetPicture("left over");
    Hud().ActivePowerupImage(c.name);
    EXPECT_TRUE(Hud().powerupImage->Object().ActiveFlag()) << c.name;
    EXPECT_EQ(Hud().powerupImage->Picture(), c.picture) << c.name;
    Hud().DisablePowerupImage();
    EXPECT_FALSE(Hud().powerupImage->Object().ActiveFlag()) << c.name;
    EXPECT_EQ(Hud().powerupImage->Picture(), "") << c.name;
  }
}

TEST_F(HudStart, CoinTextGroupsThousandsByTheCurrentCulture) {
  const struct {
    const char* culture;
    std::int32_t coins;
    const char* shown;
  } cases[] = {
      {"en-US", 12500, "12,500"},     {"de-DE", 12500, "12.500"},  {"it-IT", 1234567, "1.234.567"},
      {"en-US", 999, "999"},          {"de-DE", 1000, "1.000"},    {"en-IN", 1234567, "12,34,567"},
  };
  Load("Game");
  for (const auto& c : cases) {
    // The main menu's copy of the device culture: only the decimal separator changes.
    engine::Culture::SetCurrent(engine::Culture::Find(c.culture)->WithDotDecimalSeparator());
    Store().actualMoney = c.coins;
    Hud().RefreshMoney();
    EXPECT_EQ(Hud().money->Text(), c.shown) << c.culture << " " << c.coins;
  }
}

using ReviveOffer = HudScene;

TEST_F(ReviveOffer, CountsDownFrom4Point9To0Point0AndClosesIntoGameOverOnThe51stStep) {
  // A "," decimal culture with the menu's "." installed: the countdown must show "4.9", not "4,9".
  engine::Culture::SetCurrent(engine::Culture::Find("de-DE")->WithDotDecimalSeparator());
  Load("Game");
  const int gameovers = Statistics().gameoverNum;
  LoseAllLives();
  ASSERT_TRUE(Hud().adsPanel->ActiveFlag());
  EXPECT_TRUE(Hud().isCountdownAds);
  EXPECT_EQ(Hud().timerAds, 5.0f);
  EXPECT_EQ(Hud().timerText, Hud().adsPanel->FindChild("Timer_Txt")->FindComponent<engine::TextLabel>());
  EXPECT_FALSE(Rules().isGame);

  std::vector<Change> changes;
  int closedAt = -1;
  std::string last = TimerText();
  for (int frame = 1; frame <= 600 && closedAt < 0; ++frame) {
    Frames(1);
    if (TimerText() != last) changes.push_back({frame, last = TimerText()});
    if (Hud().gameoverPanel->ActiveFlag()) closedAt = frame;
    // Until it closes, the offer stays up on its own, silent.
    if (closedAt < 0) {
      ASSERT_TRUE(Hud().adsPanel->ActiveFlag()) << frame;
      ASSERT_EQ(Played(SFX::GAMEOVER), 0u) << frame;
    }
  }

  ASSERT_EQ(changes.size(), 50u);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const int step = static_cast<int>(i) + 1;
    EXPECT_EQ(changes[i].text, Tenths(50 - step)) << "step " << step;
    EXPECT_NEAR(changes[i].frame, step * 10, 1) << "step " << step;
  }
  EXPECT_GT(Hud().timerAds, 0.0f);  // single precision leaves the 50th step just above zero
  EXPECT_LT(Hud().timerAds, 0.001f);

  EXPECT_NEAR(closedAt, 510, 1);  // 5.1 s after opening
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().isCountdownAds);
  EXPECT_TRUE(Hud().hideReviveButton);
  EXPECT_EQ(Played(SFX::GAMEOVER), 1u);
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(TimerText(), "0.0");

  Seconds(3);  // nothing is left counting
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(Played(SFX::GAMEOVER), 1u);
}

TEST_F(ReviveOffer, DecliningClosesItIntoGameOverAtOnceAndOnlyOnce) {
  Load("Game");
  const int gameovers = Statistics().gameoverNum;
  LoseAllLives();
  Seconds(1.05f);
  const std::string shownWhenDeclined = TimerText();
  ASSERT_EQ(shownWhenDeclined, "4.0");

  Hud().DeclineRevive();
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().isCountdownAds);
  EXPECT_FALSE(Rules().isGame);
  EXPECT_EQ(Played(SFX::GAMEOVER), 1u);
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);

  Hud().DeclineRevive();  // a second tap on the way out
  Seconds(6);             // past the time the offer would have expired
  EXPECT_EQ(TimerText(), shownWhenDeclined);
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(Played(SFX::GAMEOVER), 1u);
}

TEST_F(ReviveOffer, DecliningDoesNothingOnceTheRewardHasRevived) {
  Load("Game");
  LoseAllLives();
  Seconds(0.5f);
  VideoButton().RewardAction();
  Hud().DeclineRevive();
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_TRUE(Rules().isGame);
}

TEST_F(ReviveOffer, ARewardDuringTheOfferStopsTheCountdownAndShowsTheResumeButton) {
  Load("Game");
  LoseAllLives();
  Seconds(2.05f);
  ASSERT_EQ(TimerText(), "3.0");

  VideoButton().RewardAction();
  EXPECT_EQ(Rules().actualLife, Rules().maxLife);
  EXPECT_EQ(ShownLifeIcons(), Rules().maxLife);
  EXPECT_TRUE(Rules().isGame);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  EXPECT_FALSE(Hud().isCountdownAds);
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());

  Seconds(6);  // the repeating step still fires, and does nothing
  EXPECT_EQ(TimerText(), "3.0");
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_EQ(Played(SFX::GAMEOVER), 0u);
}

TEST_F(ReviveOffer, ResumeButtonRunsTheThreeTwoOneCountdownAndThenPlayResumes) {
  Load("Game");
  LoseAllLives();
  Seconds(1);
  VideoButton().RewardAction();
  const std::uint64_t buttonSounds = Played(SFX::DEFAULTBUTTON);

  Hud().StartAnimCountDown();
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_EQ(Played(SFX::DEFAULTBUTTON), buttonSounds + 1);
  engine::SceneObject& countDown = *boot.runtime.FindNamed("AnimationManager")->FindChild("CountDown");
  const engine::TextLabel& number = *countDown.FindComponent<engine::TextLabel>();
  std::vector<std::string> shown;
  for (int frame = 0; frame < 400 && MatrixManager::isDeathAnimation; ++frame) {
    if (countDown.ActiveFlag() && (shown.empty() || shown.back() != number.Text())) shown.push_back(number.Text());
    Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
  EXPECT_FALSE(countDown.ActiveFlag());
  EXPECT_TRUE(Rules().isGame);
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
}

TEST_F(ReviveOffer, ALateRewardRefillsLivesBehindTheGameOverPanelButTheResumeButtonStaysHidden) {
  Load("Game");
  LoseAllLives();
  Seconds(5.2f);
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());

  VideoButton().RewardAction();
  EXPECT_EQ(Rules().actualLife, Rules().maxLife);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  Frames(1);
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
  Frames(30);
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
}

TEST_F(ReviveOffer, LosingAllLivesAgainAfterARevivalGoesStraightToGameOver) {
  Load("Game");
  LoseAllLives();
  Seconds(0.5f);
  VideoButton().RewardAction();
  Hud().adsPanel->SetActive(false);  // the scene's own wiring puts the used offer away
  MatrixManager::isDeathAnimation = false;
  const int gameovers = Statistics().gameoverNum;

  LoseAllLives();
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(Played(SFX::GAMEOVER), 1u);
}

using EndPanels = HudScene;

TEST_F(EndPanels, VictoryShowsTheRewardAndRefreshesCoinsThatAlreadyIncludeIt) {
  const struct {
    bool completedBefore;
    const char* rewardText;
    std::int32_t coinsAfter;
  } cases[] = {{false, "+ 150", 1150}, {true, "+ 30", 1030}};
  for (const auto& c : cases) {
    Store().GetLevel(1).reward = 150;
    Store().GetLevel(1).isCompleted = c.completedBefore;
    Store().actualLevel = 1;
    Store().actualMoney = 1000;
    Load("Game");
    const int victories = Statistics().victoryNum;
    const std::uint64_t fanfares = Played(SFX::VICTORY);
    Rules().isGame = true;
    Rules().pirateRemaining = 0;
    Frames(1);

    ASSERT_TRUE(Hud().victoryPanel->ActiveFlag());
    EXPECT_EQ(Hud().reward->Text(), c.rewardText);
    EXPECT_TRUE(Hud().hideReviveButton);
    EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
    EXPECT_EQ(Played(SFX::VICTORY), fanfares + 1);
    EXPECT_EQ(Statistics().victoryNum, victories + 1);
    EXPECT_EQ(Hud().money->Text(), "1,000");  // not refreshed until the first 0.1 s has passed
    Frames(11);
    EXPECT_EQ(Hud().money->Text(), engine::NumberFormat::Grouped(c.coinsAfter, engine::Culture::Current()));
    Store().actualMoney += 5;  // keeps refreshing every 0.1 s
    Frames(11);
    EXPECT_EQ(Hud().money->Text(), engine::NumberFormat::Grouped(c.coinsAfter + 5, engine::Culture::Current()));
  }
}

TEST_F(EndPanels, AResumeButtonShownUnderAnEndPanelIsHiddenOnTheNextFrame) {
  Load("Game");
  Hud().SetVictoryPanel(10);
  Hud().returnLifeButton->SetActive(true);
  Frames(1);
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
}

TEST_F(EndPanels, GameOverSavesTheProgressAndKeepsRefreshingCoins) {
  Load("Game");
  Rules().ultimaChance = false;  // the offer was already used
  Store().actualMoney = 4321;    // not yet on disk
  const int gameovers = Statistics().gameoverNum;
  LoseAllLives();
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_FALSE(Rules().isGame);
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(testsupport::ProgressBoot::Decode(boot.ReadSaveBytes()).actualMoney, 4321);
  Store().actualMoney = 5000;
  Frames(12);
  EXPECT_EQ(Hud().money->Text(), "5,000");
}

using PanelButtons = HudScene;

TEST_F(PanelButtons, NextLevelReloadsTheSceneWithTheFollowingLevel) {
  Store().actualLevel = 1;
  Load("Game");
  const engine::Handle<UImanager> firstHud = engine::HandleOf(Hud());
  Hud().NextLevel();
  Frames(1);
  EXPECT_FALSE(firstHud);
  EXPECT_EQ(Store().actualLevel, 2);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Game");
  EXPECT_EQ(Rules().level.num, 2);
  EXPECT_EQ(Hud().pirateRemainingText->Text(), std::to_string(Store().GetLevel(2).pirateTarget));
}

TEST_F(PanelButtons, NextLevelOnTheLastLevelStaysOnThePanel) {
  const auto last = static_cast<std::int32_t>(Store().levels.size());
  Store().actualLevel = last;
  Load("Game");
  Hud().SetVictoryPanel(100);
  const engine::Handle<UImanager> hud = engine::HandleOf(Hud());
  Hud().NextLevel();
  Frames(2);
  EXPECT_TRUE(hud);
  EXPECT_EQ(Store().actualLevel, last);
  EXPECT_TRUE(Hud().victoryPanel->ActiveFlag());
}

TEST_F(PanelButtons, RestartReloadsTheSceneItIsIn) {
  for (const char* scene : {"Game", "Mystery"}) {
    Load(scene);
    const engine::Handle<UImanager> firstHud = engine::HandleOf(Hud());
    const int matches = Statistics().matchPlayed;
    Hud().RestartLevel();
    Frames(1);
    EXPECT_FALSE(firstHud) << scene;
    EXPECT_EQ(boot.runtime.ActiveSceneName(), scene);
    EXPECT_EQ(Statistics().matchPlayed, matches + 1) << scene;
    EXPECT_EQ(Store().actualLevel, 1) << scene;
  }
}

TEST_F(PanelButtons, BackMenuAfterGameOverWritesProgressAndStatisticsThenLoadsTheMenu) {
  Load("Game");
  Rules().ultimaChance = false;
  LoseAllLives();
  const int gameovers = Statistics().gameoverNum;
  // The end check stored the statistics before the panel counted this game over.
  ASSERT_EQ(boot.runtime.GetSettings().GetInt("gameoverNum"), gameovers - 1);
  Store().actualMoney = 2468;

  Hud().BackMenu();
  EXPECT_EQ(boot.runtime.GetSettings().GetInt("gameoverNum"), gameovers);
  EXPECT_EQ(testsupport::ProgressBoot::Decode(boot.ReadSaveBytes()).actualMoney, 2468);
  Frames(1);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Menu");
  EXPECT_EQ(UImanager::link, nullptr);
}
