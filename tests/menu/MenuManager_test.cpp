/*
 * Checks what the main menu does on a visit and behind its buttons: visit counts, the rate prompt,
 * the balance label, music and game services. Visits are counted in the stored settings, so they
 * carry from one VisitMenu to the next and a test can begin at a chosen count. Coins from the
 * wheel go to the store and the save at once while the label counts up over later frames, so label
 * and balance differ for a while.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "menu/HandBuiltMenu.h"
#include "progress/Stats.h"

using namespace menutest;
using engine::LocalGameServices;

namespace {

using MainMenu = HandBuiltMenu;

bool RatePromptShown(const MainMenu& menu) { return menu.Find<MenuManager>().rateBox->Object().ActiveFlag(); }

std::uint64_t ButtonSounds() {
  return AudioManager::instance->sfxSource->History().Count(SoundClips::Effect(SFX::DEFAULTBUTTON).name);
}

enum class Answer { LATER, NO_THANKS, RATE_NOW };

struct RateCase {
  const char* name;
  int storedVisits;
  // The stored value runs the other way from the name: 0 lets the prompt show, 1 stops it.
  int storedRateOn;
  Answer answer;  // whenever the prompt shows
  // Visits 12 to 25 take in two multiples of twelve, 12 and 24, so a prompt that was put off has
  // one chance to return.
  std::vector<int> shownOn;
};

const RateCase RATE_CASES[] = {
    {"later", 11, 0, Answer::LATER, {12, 24}},
    {"no thanks", 11, 0, Answer::NO_THANKS, {12}},
    {"rate now", 11, 0, Answer::RATE_NOW, {12}},
    {"declined before", 11, 1, Answer::LATER, {}},
};

}  // namespace

TEST_F(MainMenu, TheFirstVisitEverShowsTheSlidesAndCountsOneVisit) {
  VisitMenu();
  EXPECT_EQ(Stored().GetInt("rateCount"), 1);
  EXPECT_EQ(Stored().GetInt("isFirstTime"), 1);
  EXPECT_TRUE(Find<MenuManager>().tutorial->ActiveFlag());
  EXPECT_FALSE(RatePromptShown(*this));
  EXPECT_TRUE(Find<MenuManager>().rateOn);
  EXPECT_EQ(Find<MenuManager>().GM, &Store());
  VisitMenu();
  EXPECT_FALSE(Find<MenuManager>().tutorial->ActiveFlag());
  EXPECT_EQ(Stored().GetInt("rateCount"), 2);
}

TEST_F(MainMenu, TheRatePromptComesEveryTwelfthVisitUntilRatedOrDeclined) {
  for (const RateCase& rate : RATE_CASES) {
    SCOPED_TRACE(rate.name);
    // The cases share one fixture, so count, flag and recorded links are reset for each.
    Stored().SetInt("rateCount", rate.storedVisits);
    Stored().SetInt("rateOn", rate.storedRateOn);
    opened.clear();
    std::vector<int> shownOn;
    for (int visit = rate.storedVisits + 1; visit <= 25; ++visit) {
      VisitMenu();
      EXPECT_EQ(Stored().GetInt("rateCount"), visit);
      if (!RatePromptShown(*this)) continue;
      shownOn.push_back(visit);
      Frames(1);  // the prompt starts and finds the menu
      RateBox& prompt = Find<RateBox>();
      ASSERT_EQ(prompt.menuMG, &Find<MenuManager>());
      const std::uint64_t sounds = ButtonSounds();
      switch (rate.answer) {
        case Answer::LATER: prompt.LaterButton(); break;
        case Answer::NO_THANKS: prompt.NoThanksButton(); break;
        case Answer::RATE_NOW: prompt.RateNowButton(); break;
      }
      EXPECT_FALSE(prompt.Object().ActiveFlag());
      EXPECT_EQ(ButtonSounds(), sounds + 1);
    }
    EXPECT_EQ(shownOn, rate.shownOn);
    // Putting the prompt off leaves the stored flag alone, so it comes back; the other two answers
    // store 1 and end it.
    EXPECT_EQ(Stored().GetInt("rateOn"), rate.answer == Answer::LATER ? rate.storedRateOn : 1);
    const std::vector<std::string> links =
        rate.answer == Answer::RATE_NOW ? std::vector<std::string>{"market://details?id=com.brinewick.game"}
                                        : std::vector<std::string>{};
    EXPECT_EQ(opened, links);
  }
}

TEST_F(MainMenu, BalancesKeepTheDeviceGroupingWhileDecimalsTakeAPoint) {
  // German writes a decimal comma and groups with a point. The menu changes the decimal sign
  // alone, so both signs are a point: 12500 shows as 12.500 and half a percent as 0.5%.
  engine::Culture::SetCurrent(*engine::Culture::Find("de-DE"));
  Store().actualMoney = 12500;
  VisitMenu();
  EXPECT_EQ(Find<MenuManager>().money->Text(), "12.500");
  EXPECT_EQ(engine::Culture::Current().DecimalSeparator(), ".");
  EXPECT_EQ(engine::Culture::Current().GroupSeparator(), ".");
  EXPECT_EQ(Entry(PerkType::DIAMOND).valueText->Text(), "0.5%");
  EXPECT_EQ(Entry(PerkType::LIFE).priceText->Text(), "2.000");
}

TEST_F(MainMenu, WheelCoinsAreSavedAtOnceAndCountedUpOverOneAndAHalfSeconds) {
  // Groups with a comma, which tells the two writers of the label apart: the count-up writes plain
  // digits such as 1150, the refresh 1,300.
  engine::Culture::SetCurrent(engine::Culture::Invariant());
  Store().actualMoney = 1000;
  VisitMenu();
  MenuManager& menu = Find<MenuManager>();
  menu.AddWheelMoney(300);
  EXPECT_EQ(Store().actualMoney, 1300);
  EXPECT_EQ(Saved().actualMoney, 1300);
  EXPECT_EQ(boot.Statistics().totalMoneyEarned, 0);  // a prize, not earnings
  EXPECT_EQ(menu.money->Text(), "1000");
  // After each frame is drawn the label holds the count-up: plain digits, rising, short of the prize.
  std::vector<int> counted;
  // At 60 frames a second 1.5 s is 90 frames, so 89 stop one short of the end.
  for (int frame = 0; frame < 89; ++frame) {
    Frames(1);
    ASSERT_EQ(menu.money->Text().find(','), std::string::npos) << frame;
    counted.push_back(std::stoi(menu.money->Text()));
  }
  EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
  EXPECT_GT(counted.front(), 1000);
  EXPECT_LT(counted.back(), 1300);
  // 45 of 90 frames bring half of the 300 coins: 1000 + 150 = 1150.
  EXPECT_NEAR(counted[44], 1150, 1);  // 45 frames: half way
  // The count-up's last write stays up one frame; the balance refresh takes over in the frame after.
  Frames(2);
  EXPECT_LT(std::stoi(menu.money->Text()), 1300);
  Frames(1);
  EXPECT_EQ(menu.money->Text(), "1,300");
}

TEST_F(MainMenu, FreeCoinsCountAsEarnedAndAreNotSaved) {
  VisitMenu();
  Find<MenuManager>().AddMoney();
  EXPECT_EQ(Store().actualMoney, MenuManager::FREE_COINS);
  EXPECT_EQ(boot.Statistics().totalMoneyEarned, MenuManager::FREE_COINS);
  EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));
}

TEST_F(MainMenu, ThePerkShopIsShownAndHiddenByItsCanvas) {
  VisitMenu();
  MenuManager& menu = Find<MenuManager>();
  EXPECT_FALSE(menu.perkCanvas->IsEnabled());
  menu.EnablePerkMenu();
  EXPECT_TRUE(menu.perkCanvas->IsEnabled());
  menu.DisablePerkMenu();
  EXPECT_FALSE(menu.perkCanvas->IsEnabled());
}

TEST_F(MainMenu, OnlyLaterVisitsRestartTheMenuMusic) {
  engine::SoundSource& music = *AudioManager::instance->musicSource;
  // Taken before the first visit, which must leave the music running as it is; the second visit
  // adds one play.
  const std::uint64_t plays = music.PlayCount();
  VisitMenu();
  EXPECT_EQ(music.PlayCount(), plays);
  EXPECT_FALSE(AudioManager::instance->isFirstTime);
  VisitMenu();
  EXPECT_EQ(music.PlayCount(), plays + 1);
}

TEST_F(MainMenu, TheGameServicesViewsOpenWithAButtonSound) {
  VisitMenu();
  LocalGameServices& services = boot.runtime.LocalServices();
  const std::uint64_t sounds = ButtonSounds();
  Find<MenuManager>().ShowLeaderboard();
  Frames(2);
  EXPECT_EQ(services.OpenView(), LocalGameServices::View::LEADERBOARDS);
  // Closed first, so that the view seen next was opened by the second button.
  services.CloseView();
  Find<MenuManager>().ShowAchievements();
  Frames(2);
  EXPECT_EQ(services.OpenView(), LocalGameServices::View::ACHIEVEMENTS);
  EXPECT_EQ(ButtonSounds(), sounds + 2);
}

TEST_F(MainMenu, TheTutorialButtonLoadsTheTutorialWithoutAFade) {
  VisitMenu();
  Find<MenuManager>().StartGameTutorial();
  // No frame is stepped in between: the scene changes within the call, where a fade would still
  // show the menu.
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Tutorial");
}
