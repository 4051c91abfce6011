/*
 * Runs the HUD of the real match scene through its whole life: counters at the start, the revive
 * offer, the end panels and their buttons. Tests set the store's values before loading, then
 * change the rules or tap buttons, and step 10 ms frames so that the HUD's timed work can happen
 * before it is read. Losing all lives leads to the offer or, once that is used, to game over; a
 * reward leads to the resume panel and its countdown. One fixture serves all the suites through
 * aliases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/ReviveAction.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "progress/GameData.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// "4.9" for 49 tenths: the countdown's expected text, worked out from whole tenths.
std::string Tenths(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

// A text the countdown timer changed to and the frame on which the change was seen, so that order
// and timing can be checked after the run.
struct Change {
  int frame;  // 10 ms frames after the offer opened
  std::string text;
};

// The HUD of the real match scene, run on 10 ms frames.
class MatchHud : public ::testing::Test {
 protected:
  static constexpr float FRAME = 0.01f;

  testsupport::MatchBoot boot;

  UImanager& Hud() const { return boot.Hud(); }
  LevelManager& Rules() const { return boot.Rules(); }
  GameManager& Store() const { return boot.Store(); }
  Stats& Statistics() const { return boot.Statistics(); }
  void Frames(int frames) { boot.runtime.StepFrames(frames, FRAME); }
  void Seconds(float seconds) { boot.runtime.StepSeconds(seconds, FRAME); }
  // A tap on a panel's button and the frame that sees it.
  void Tap(engine::SceneObject* panel, const char* button) {
    boot.TapOn(*panel->FindChild(button));
    Frames(1);
  }
  // The revive video's reward, as the video service hands it to the offer's button.
  void Reward() { Hud().adsPanel->FindChild("VideoButton")->FindComponent<ReviveAction>()->RewardAction(); }
  const std::string& TimerText() const { return Hud().adsPanel->FindChild("Timer_Txt")->FindComponent<engine::TextLabel>()->Text(); }
  // The end check sees the zero during the stepped frame, so the victory panel is up when this
  // returns.
  void Win() {
    Rules().pirateRemaining = 0;
    Frames(1);
  }
};

}  // namespace

using HudStart = MatchHud;

TEST_F(HudStart, ShowsTheCountersCoinsAndOneIconPerLife) {
  Store().actualMoney = 12500;
  // The life perk's skill value sets the starting lives: 3.0 gives actualLife 3 and lights icons
  // 0, 1 and 2.
  Store().GetPerksData(PerkType::LIFE).actualSkillValue = 3.0f;
  boot.LoadMatch(1);
  ASSERT_NE(UImanager::link, nullptr);
  EXPECT_EQ(Hud().lvMG, LevelManager::link);
  EXPECT_EQ(Hud().pirateRemainingText->Text(), std::to_string(Store().GetLevel(1).pirateTarget));
  EXPECT_EQ(Hud().money->Text(), "12,500");
  ASSERT_EQ(Rules().actualLife, 3);
  for (std::size_t i = 0; i < Hud().lifes.size(); ++i) EXPECT_EQ(Hud().lifes[i]->ActiveFlag(), i < 3) << i;
  EXPECT_FALSE(Hud().hideReviveButton);
  EXPECT_FALSE(Hud().isCountdownAds);
}

// Icons go out from the highest index and come back from the lowest: of two lives, the first loss
// hides icon 1, the second hides icon 0, and a life gained shows icon 0 again.
TEST_F(HudStart, LifeIconsFollowTheLivesLostAndGained) {
  boot.LoadMatch(1);
  ASSERT_EQ(Rules().actualLife, 2);
  Rules().RemoveLife();
  EXPECT_TRUE(Hud().lifes[0]->ActiveFlag());
  EXPECT_FALSE(Hud().lifes[1]->ActiveFlag());
  Rules().RemoveLife();
  EXPECT_EQ(boot.ShownLifeIcons(), 0);
  Rules().AddLife();
  EXPECT_TRUE(Hud().lifes[0]->ActiveFlag());
  EXPECT_EQ(boot.ShownLifeIcons(), 1);
}

TEST_F(HudStart, EveryLifeTheMatchStartedWithKeepsASlotThatStaysWhenTheLifeIsLost) {
  for (float lives : {2.0f, 3.0f, 5.0f}) {
    SCOPED_TRACE(lives);
    Store().GetPerksData(PerkType::LIFE).actualSkillValue = lives;
    boot.LoadMatch(1);
    const auto shownSlots = [this] {
      int shown = 0;
      for (const engine::SceneObject* slot : Hud().lifeSlots) shown += slot->ActiveFlag() ? 1 : 0;
      return shown;
    };
    ASSERT_EQ(Hud().lifeSlots.size(), Hud().lifes.size());
    EXPECT_EQ(shownSlots(), Rules().maxLife);
    // Two losses fit the smallest case, which starts with 2 lives and ends with no icon but 2
    // slots; with 5 lives, 3 icons and 5 slots remain.
    Rules().RemoveLife();
    Rules().RemoveLife();
    EXPECT_EQ(boot.ShownLifeIcons(), Rules().maxLife - 2);
    EXPECT_EQ(shownSlots(), Rules().maxLife) << "a lost life leaves its place empty, not gone";
    // Slots and icons are paired by index and must share a position, or a lost life would leave
    // its empty place beside the icon's. Pairs not in use are compared too.
    for (std::size_t i = 0; i < Hud().lifes.size(); ++i) {
      EXPECT_EQ(Hud().lifeSlots[i]->GetTransform().Position(), Hud().lifes[i]->GetTransform().Position()) << i;
    }
  }
}

TEST_F(HudStart, PirateCounterCountsDownInALevelAndUpInTheMystery) {
  boot.LoadMatch(1);
  const int target = Rules().pirateRemaining;
  Rules().DecreasePirateRemaining();
  EXPECT_EQ(Hud().pirateRemainingText->Text(), std::to_string(target - 1));
  // The Mystery match counts rescues from zero, so two of them read "2", whatever the level before
  // it had left.
  boot.LoadMystery();
  Rules().AddPiratesRescued();
  Rules().AddPiratesRescued();
  EXPECT_EQ(Hud().pirateRemainingText->Text(), "2");
}

TEST_F(HudStart, PowerupIconShowsTheHourglassPictureOnlyForTheHourglass) {
  boot.LoadMatch(1);
  const struct {
    const char* name;
    std::string picture;
  } cases[] = {{"Clessidra", "powerup_clessidra"}, {"Life", ""}, {"Diamond", ""}};
  for (const auto& c : cases) {
    // A picture is planted first so that the empty result for Life and Diamond proves the call
    // clears the old one.
    Hud().powerupImage->SetPicture("left over");
    Hud().ActivePowerupImage(c.name);
    EXPECT_TRUE(Hud().powerupImage->Object().ActiveFlag()) << c.name;
    EXPECT_EQ(Hud().powerupImage->Picture(), c.picture) << c.name;
    Hud().DisablePowerupImage();
    EXPECT_FALSE(Hud().powerupImage->Object().ActiveFlag()) << c.name;
    EXPECT_EQ(Hud().powerupImage->Picture(), "") << c.name;
  }
}

// Grouping starts at four digits, so 999 stays bare. The en-IN culture groups the last three
// digits and then pairs, which turns 1234567 into 12,34,567.
TEST_F(HudStart, CoinTextGroupsThousandsByTheCurrentCulture) {
  const struct {
    const char* culture;
    std::int32_t coins;
    const char* shown;
  } cases[] = {
      {"en-US", 12500, "12,500"},     {"de-DE", 12500, "12.500"},  {"it-IT", 1234567, "1.234.567"},
      {"en-US", 999, "999"},          {"de-DE", 1000, "1.000"},    {"en-IN", 1234567, "12,34,567"},
  };
  // One load serves all the cases, because RefreshMoney uses the culture and the coins as they are
  // when it is called.
  boot.LoadMatch(1);
  for (const auto& c : cases) {
    // The main menu's copy of the device culture: only the decimal separator changes.
    engine::Culture::SetCurrent(engine::Culture::Find(c.culture)->WithDotDecimalSeparator());
    Store().actualMoney = c.coins;
    Hud().RefreshMoney();
    EXPECT_EQ(Hud().money->Text(), c.shown) << c.culture << " " << c.coins;
  }
}

using ReviveOffer = MatchHud;

// The timer starts at 5.0 and loses 0.1 on each step, one every 10 frames: step 1 shows 4.9 near
// frame 10 and step 50 shows 0.0 near frame 500. The timer is then still a little above zero, so
// the offer needs one more step to close, at 51 x 10 = frame 510.
TEST_F(ReviveOffer, CountsDownFrom4Point9To0Point0AndClosesIntoGameOverOnThe51stStep) {
  // A "," decimal culture with the menu's "." installed: the countdown must show "4.9", not "4,9".
  engine::Culture::SetCurrent(engine::Culture::Find("de-DE")->WithDotDecimalSeparator());
  boot.LoadMatch(1);
  const int gameovers = Statistics().gameoverNum;
  boot.LoseAllLives();
  ASSERT_TRUE(Hud().adsPanel->ActiveFlag());
  EXPECT_TRUE(Hud().isCountdownAds);
  EXPECT_EQ(Hud().timerAds, 5.0f);
  EXPECT_EQ(Hud().timerText, Hud().adsPanel->FindChild("Timer_Txt")->FindComponent<engine::TextLabel>());
  EXPECT_FALSE(Rules().isGame);

  std::vector<Change> changes;
  // Stays at -1 while the offer is open. The 600-frame limit below ends the loop even if it never
  // closes, and the check on closedAt then fails.
  int closedAt = -1;
  std::string last = TimerText();
  for (int frame = 1; frame <= 600 && closedAt < 0; ++frame) {
    Frames(1);
    // The assignment inside the braces stores the new text in the record and also keeps it for the
    // next frame's comparison.
    if (TimerText() != last) changes.push_back({frame, last = TimerText()});
    if (Hud().gameoverPanel->ActiveFlag()) closedAt = frame;
    // Until it closes, the offer stays up on its own, silent.
    if (closedAt < 0) {
      ASSERT_TRUE(Hud().adsPanel->ActiveFlag()) << frame;
      ASSERT_EQ(boot.Played(SFX::GAMEOVER), 0u) << frame;
    }
  }

  // The closing step adds no change, since the text stays at "0.0"; that is why 51 steps give 50
  // entries.
  ASSERT_EQ(changes.size(), 50u);
  for (std::size_t i = 0; i < changes.size(); ++i) {
    const int step = static_cast<int>(i) + 1;
    EXPECT_EQ(changes[i].text, Tenths(50 - step)) << "step " << step;
    // Step 7, for example, must show 4.3 near frame 70. One frame of slack covers rounding in the
    // summed frame times.
    EXPECT_NEAR(changes[i].frame, step * 10, 1) << "step " << step;
  }
  EXPECT_GT(Hud().timerAds, 0.0f);  // single precision leaves the 50th step just above zero
  EXPECT_LT(Hud().timerAds, 0.001f);

  EXPECT_NEAR(closedAt, 510, 1);  // 5.1 s after opening
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().isCountdownAds);
  EXPECT_TRUE(Hud().hideReviveButton);
  EXPECT_EQ(boot.Played(SFX::GAMEOVER), 1u);
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(TimerText(), "0.0");

  Seconds(3);  // nothing is left counting
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(boot.Played(SFX::GAMEOVER), 1u);
}

TEST_F(ReviveOffer, NoThanksClosesItIntoGameOverAtOnceAndOnlyOnce) {
  boot.LoadMatch(1);
  const int gameovers = Statistics().gameoverNum;
  boot.LoseAllLives();
  // Halfway between step 10 at 1.0 s and step 11 at 1.1 s, so a step landing one frame off cannot
  // change the expected "4.0".
  Seconds(1.05f);
  const std::string shownWhenDeclined = TimerText();
  ASSERT_EQ(shownWhenDeclined, "4.0");

  Tap(Hud().adsPanel, "DeclineButton");
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().isCountdownAds);
  EXPECT_FALSE(Rules().isGame);
  EXPECT_EQ(boot.Played(SFX::GAMEOVER), 1u);
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);

  Hud().DeclineRevive();  // the decline once more, with the offer already closed
  Seconds(6);             // past the time the offer would have expired
  EXPECT_EQ(TimerText(), shownWhenDeclined);
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(boot.Played(SFX::GAMEOVER), 1u);
}

// The decline is tried in two ways: as a direct call, which the HUD itself must ignore after the
// reward, and as a tap where the button lies, which reaches the resume panel above it. The tap
// therefore closes both panels as a resume does, and the match goes on.
TEST_F(ReviveOffer, OnceTheRewardHasRevivedTheResumePanelCoversNoThanks) {
  boot.LoadMatch(1);
  boot.LoseAllLives();
  Seconds(0.5f);
  Reward();
  Hud().DeclineRevive();  // the decline itself no longer closes anything
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_TRUE(Rules().isGame);

  Seconds(0.5f);  // the resume panel is up and ready
  Tap(Hud().adsPanel, "DeclineButton");  // where "No thanks" was, the resume panel takes the tap
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_TRUE(Rules().isGame);
}

TEST_F(ReviveOffer, ARewardDuringTheOfferStopsTheCountdownAndShowsTheResumePanel) {
  boot.LoadMatch(1);
  boot.LoseAllLives();
  // Twenty steps have passed and the next is half a step away: 5.0 - 2.0 leaves "3.0".
  Seconds(2.05f);
  ASSERT_EQ(TimerText(), "3.0");

  Reward();
  EXPECT_EQ(Rules().actualLife, Rules().maxLife);
  EXPECT_EQ(boot.ShownLifeIcons(), Rules().maxLife);
  EXPECT_TRUE(Rules().isGame);
  // isGame is true again at once, but this flag stays set until the countdown started from the
  // resume panel has finished.
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  EXPECT_FALSE(Hud().isCountdownAds);
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());

  Seconds(6);  // the repeating step still fires, and does nothing
  EXPECT_EQ(TimerText(), "3.0");
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_TRUE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_EQ(boot.Played(SFX::GAMEOVER), 0u);
}

TEST_F(ReviveOffer, TappingTheResumePanelRunsTheThreeTwoOneCountdownAndThenPlayResumes) {
  boot.LoadMatch(1);
  boot.LoseAllLives();
  Seconds(1);
  Reward();
  const std::uint64_t buttonSounds = boot.Played(SFX::DEFAULTBUTTON);

  Tap(Hud().returnLifeButton, "ResumeButton");
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_EQ(boot.Played(SFX::DEFAULTBUTTON), buttonSounds + 1);
  engine::SceneObject& countDown = *Hud().Object().FindChild("CountDown");
  const engine::TextLabel& number = *countDown.FindComponent<engine::TextLabel>();
  std::vector<std::string> shown;
  // At most 400 frames, or 4 s, so a flag that never clears ends in a failed check below and not
  // in an endless loop.
  for (int frame = 0; frame < 400 && MatrixManager::isDeathAnimation; ++frame) {
    // The text is read before the frame is stepped, so a number already up after the tap is not
    // missed. Comparing with the last entry keeps one entry for a number shown over many frames.
    if (countDown.ActiveFlag() && (shown.empty() || shown.back() != number.Text())) shown.push_back(number.Text());
    Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
  EXPECT_FALSE(countDown.ActiveFlag());
  EXPECT_TRUE(Rules().isGame);
  EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
}

TEST_F(ReviveOffer, ALateRewardRefillsLivesBehindTheGameOverPanelButTheResumePanelStaysHidden) {
  boot.LoadMatch(1);
  boot.LoseAllLives();
  Seconds(5.2f);
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());

  Reward();
  EXPECT_EQ(Rules().actualLife, Rules().maxLife);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  // A resume panel under an end panel is hidden on the next frame, so one frame passes before the
  // first check. The 30 after it show that the panel does not come back.
  Frames(1);
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
  Frames(30);
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
}

TEST_F(ReviveOffer, LosingAllLivesAgainAfterARevivalGoesStraightToGameOver) {
  boot.LoadMatch(1);
  boot.LoseAllLives();
  Seconds(0.5f);
  Reward();
  Tap(Hud().returnLifeButton, "ResumeButton");
  // The resume countdown has to finish first, so that the second loss happens in a match that is
  // running again.
  for (int frame = 0; frame < 400 && MatrixManager::isDeathAnimation; ++frame) Frames(1);
  ASSERT_FALSE(MatrixManager::isDeathAnimation);
  const int gameovers = Statistics().gameoverNum;

  // The same call opened the offer the first time. A match makes that offer once, so this loss
  // opens the game-over panel within the call, with no countdown to step through.
  boot.LoseAllLives();
  EXPECT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  EXPECT_EQ(boot.Played(SFX::GAMEOVER), 1u);
}

using EndPanels = MatchHud;

TEST_F(EndPanels, VictoryShowsTheRewardAndRefreshesCoinsThatAlreadyIncludeIt) {
  const struct {
    bool completedBefore;
    const char* rewardText;
    // A first win pays the full 150, so 1000 becomes 1150; a level completed before pays 30, a
    // fifth of that, and gives 1030.
    std::int32_t coinsAfter;
  } cases[] = {{false, "+ 150", 1150}, {true, "+ 30", 1030}};
  for (const auto& c : cases) {
    Store().GetLevel(1).reward = 150;
    Store().GetLevel(1).isCompleted = c.completedBefore;
    // Set again for each case, because the win in the case before has already added its reward to
    // the same store.
    Store().actualMoney = 1000;
    boot.LoadMatch(1);
    const int victories = Statistics().victoryNum;
    const std::uint64_t fanfares = boot.Played(SFX::VICTORY);
    Win();

    ASSERT_TRUE(Hud().victoryPanel->ActiveFlag());
    EXPECT_EQ(Hud().reward->Text(), c.rewardText);
    EXPECT_TRUE(Hud().hideReviveButton);
    EXPECT_FALSE(Hud().gameoverPanel->ActiveFlag());
    EXPECT_EQ(boot.Played(SFX::VICTORY), fanfares + 1);
    EXPECT_EQ(Statistics().victoryNum, victories + 1);
    EXPECT_EQ(Hud().money->Text(), "1,000");  // not refreshed until the first 0.1 s has passed
    // Eleven frames are 0.11 s, just past the 0.1 s refresh.
    Frames(11);
    EXPECT_EQ(Hud().money->Text(), engine::NumberFormat::Grouped(c.coinsAfter, engine::Culture::Current()));
    Store().actualMoney += 5;  // keeps refreshing every 0.1 s
    Frames(11);
    EXPECT_EQ(Hud().money->Text(), engine::NumberFormat::Grouped(c.coinsAfter + 5, engine::Culture::Current()));
  }
}

TEST_F(EndPanels, AResumePanelShownUnderAnEndPanelIsHiddenOnTheNextFrame) {
  boot.LoadMatch(1);
  Win();
  // Shown by hand, so the test covers the hiding alone, without a reward or an offer before it.
  Hud().returnLifeButton->SetActive(true);
  Frames(1);
  EXPECT_FALSE(Hud().returnLifeButton->ActiveFlag());
}

TEST_F(EndPanels, GameOverSavesTheProgressAndKeepsRefreshingCoins) {
  boot.LoadMatch(1);
  Rules().ultimaChance = false;  // the offer was already used
  Store().actualMoney = 4321;    // not yet on disk
  const int gameovers = Statistics().gameoverNum;
  boot.LoseAllLives();
  ASSERT_TRUE(Hud().gameoverPanel->ActiveFlag());
  EXPECT_FALSE(Hud().adsPanel->ActiveFlag());
  EXPECT_FALSE(Rules().isGame);
  EXPECT_EQ(Statistics().gameoverNum, gameovers + 1);
  // Decoding the saved bytes checks what was really written; the store in memory would hold 4321
  // even without a save.
  EXPECT_EQ(testsupport::ProgressBoot::Decode(boot.ReadSaveBytes()).actualMoney, 4321);
  Store().actualMoney = 5000;
  Frames(12);
  EXPECT_EQ(Hud().money->Text(), "5,000");
}

using PanelButtons = MatchHud;

TEST_F(PanelButtons, NextLoadsTheFollowingLevel) {
  boot.LoadMatch(1);
  Win();
  // The handle turns false when its HUD is destroyed, which proves the scene was replaced. A plain
  // pointer could not be tested after that, and Hud() would already give the new one.
  const engine::Handle<UImanager> firstHud = engine::HandleOf(Hud());
  Tap(Hud().victoryPanel, "NextButton");
  EXPECT_FALSE(firstHud);
  EXPECT_EQ(Store().actualLevel, 2);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Game");
  EXPECT_EQ(Rules().level.num, 2);
  EXPECT_EQ(Hud().pirateRemainingText->Text(), std::to_string(Store().GetLevel(2).pirateTarget));
}

TEST_F(PanelButtons, NextOnTheLastLevelStaysOnThePanel) {
  // Levels are numbered from 1, so their count is also the number of the last one.
  const auto last = static_cast<std::int32_t>(Store().levels.size());
  boot.LoadMatch(last);
  Win();
  const engine::Handle<UImanager> hud = engine::HandleOf(Hud());
  Tap(Hud().victoryPanel, "NextButton");
  Frames(1);
  // The handle still being valid shows that the scene was not reloaded, which the unchanged level
  // number alone would not prove.
  EXPECT_TRUE(hud);
  EXPECT_EQ(Store().actualLevel, last);
  EXPECT_TRUE(Hud().victoryPanel->ActiveFlag());
}

TEST_F(PanelButtons, ReplayAndTryAgainReloadTheSceneTheyAreIn) {
  const struct {
    const char* scene;
    bool won;
  } cases[] = {{"Game", true}, {"Mystery", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    if (c.won) {
      boot.LoadMatch(1);
      Win();
    } else {
      boot.LoadMystery();
      Rules().ultimaChance = false;
      boot.LoseAllLives();
    }
    const engine::Handle<UImanager> firstHud = engine::HandleOf(Hud());
    // The reload counts as a new match, so this rises by one while the level number must stay the
    // same.
    const int matches = Statistics().matchPlayed;
    const int level = Store().actualLevel;
    Tap(c.won ? Hud().victoryPanel : Hud().gameoverPanel, "RestartButton");
    EXPECT_FALSE(firstHud);
    EXPECT_EQ(boot.runtime.ActiveSceneName(), c.scene);
    EXPECT_EQ(Statistics().matchPlayed, matches + 1);
    EXPECT_EQ(Store().actualLevel, level);
  }
}

TEST_F(PanelButtons, MenuAfterGameOverWritesProgressAndStatisticsThenLoadsTheMenu) {
  boot.LoadMatch(1);
  Rules().ultimaChance = false;
  boot.LoseAllLives();
  const int gameovers = Statistics().gameoverNum;
  // The end check stored the statistics before the panel counted this game over.
  ASSERT_EQ(boot.runtime.GetSettings().GetInt("gameoverNum"), gameovers - 1);
  // Changed after game over has made its own save, so finding 2468 on disk proves that the menu
  // button saves again.
  Store().actualMoney = 2468;

  Tap(Hud().gameoverPanel, "MenuButton");
  EXPECT_EQ(boot.runtime.GetSettings().GetInt("gameoverNum"), gameovers);
  EXPECT_EQ(testsupport::ProgressBoot::Decode(boot.ReadSaveBytes()).actualMoney, 2468);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Menu");
  // The menu has no match HUD, so the static link must be empty and not point to the one destroyed
  // with the match scene.
  EXPECT_EQ(UImanager::link, nullptr);
}
