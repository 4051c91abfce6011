/*
 * Runs the fortune wheel in the menu scene against a local server's time and a scripted random
 * draw, checking the path from countdown to spin to paid prize. The stored tick count of the last
 * spin and the server's reading decide whether the wheel is ready; a spin stores a new one, turns
 * the circle to the drawn sector and pays its coins. Tests write the stored spin before visiting
 * the menu, because the wheel reads it as the visit begins. Later tests follow the prize into the
 * menu's count-up and the save file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "localization/LanguageManager.h"
#include "menu/WheelRun.h"
#include "platform/files/FileIo.h"
#include "platform/text/Culture.h"
#include "progress/SaveSystem.h"
#include "support/ProgressBoot.h"

using namespace menutest;
using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;
// Stored spins count ticks of 100 nanoseconds, so one millisecond is 10,000 of them.
constexpr std::int64_t TICKS_PER_MS = 10000;
// The tick count of DateTime::MaxValue(), which is what the clock gives until the server has
// answered.
constexpr std::uint64_t MAX_TICKS = 3155378975999999999;

using FortuneWheel = WheelRun;

// Counts plays over the whole run, so tests compare readings taken before and after an action.
std::uint64_t Plays(SFX sfx) {
  return AudioManager::instance->sfxSource->History().Count(SoundClips::Effect(sfx).name);
}

struct ReadingCase {
  const char* name;
  bool stored;
  std::int64_t msBeforeNow;  // the stored spin, this long before the server's reading (negative: after it)
  // Ready needs strictly more than the wait to have passed: 10,800,000 ms is still locked,
  // 10,800,001 ms is ready.
  bool ready;
  // Hours and minutes are cut to whole numbers but seconds are rounded: 125.4 s is 2 minutes and
  // 5.4 s, shown as 05, while 119.6 s is 1 minute and 59.6 s, shown as 60.
  const char* timer;
  // A spin up to one whole wait after the reading is kept, which makes the countdown up to six
  // hours long. One millisecond more and the reading replaces it, so the countdown starts at three
  // hours.
  bool replaced = false;  // the stored spin is taken for damaged: the reading is stored instead
};

// The wait is three hours.
const ReadingCase READING_CASES[] = {
    {"never spun", false, 0, true, "Ready!"},
    {"spun just now", true, 0, false, "3h 00m 00s "},
    {"125.4 s left", true, 10800000 - 125400, false, "0h 02m 05s "},
    {"119.6 s left shows 60 seconds", true, 10800000 - 119600, false, "0h 01m 60s "},
    {"one hour and a bit left", true, 10800000 - 3725000, false, "1h 02m 05s "},
    {"exactly 0 left is not ready", true, 10800000, false, "0h 00m 00s "},
    {"one millisecond past the wait", true, 10800001, true, "Ready!"},
    // A clock set back: still inside the wait of the stored spin, or that spin is no spin of this clock.
    {"stored a second later than the reading", true, -1000, false, "3h 00m 01s "},
    {"stored a whole wait later", true, -10800000, false, "6h 00m 00s "},
    {"stored more than a wait later", true, -10800001, false, "3h 00m 00s ", true},
    {"stored years later", true, -10800000LL * 8 * 365 * 10, false, "3h 00m 00s ", true},
};

// Sectors are 30 degrees apart and follow five full turns: stop = -1800 - 30 * (k + 1), so k = 0
// gives -1830 and k = 11 gives -2160.
struct SectorCase {
  int k;
  float stop;
  int coins;  // the default values: white 300, blue 750, green 1000, red 1500, gold 2500
};

// The prizes repeat as blue, green, white, red, except that the last sector is gold where the
// pattern would give red.
const SectorCase SECTOR_CASES[] = {
    {0, -1830, 750},  {1, -1860, 1000}, {2, -1890, 300},  {3, -1920, 1500}, {4, -1950, 750},  {5, -1980, 1000},
    {6, -2010, 300},  {7, -2040, 1500}, {8, -2070, 750},  {9, -2100, 1000}, {10, -2130, 300}, {11, -2160, 2500},
};

}  // namespace

TEST_F(FortuneWheel, TheCountdownAndReadinessFollowTheServerClock) {
  // The answer ends with a line break here, which the reading of the time has to tolerate.
  BootWithAnswer(200, std::string(SERVER_NOW) + "\n");
  ASSERT_TRUE(WorldTimeAPI::Instance->IsTimeLodaed);
  for (const ReadingCase& reading : READING_CASES) {
    SCOPED_TRACE(reading.name);
    // A negative msBeforeNow moves the stored spin past the reading.
    const std::string ticks = std::to_string(ServerTicks() - reading.msBeforeNow * TICKS_PER_MS);
    if (reading.stored) {
      Stored().SetString(FortuneWheelManager::LAST_SPIN_KEY, ticks);
    } else {
      // The previous case's spin would otherwise still be stored and be read by this visit.
      Stored().DeleteKey(FortuneWheelManager::LAST_SPIN_KEY);
    }
    VisitMenu();
    FortuneWheelManager& wheel = Wheel();
    EXPECT_EQ(wheel.dataFromServer.Ticks(), ServerTicks());
    EXPECT_EQ(wheel.wheelTimer->Text(), reading.timer);
    // A ready wheel keeps the button the scene made (on); a locked one is switched off.
    EXPECT_EQ(wheel.TurnButton->Interactable(), reading.ready);
    if (reading.stored) {
      EXPECT_EQ(Stored().GetString(FortuneWheelManager::LAST_SPIN_KEY),
                reading.replaced ? std::to_string(ServerTicks()) : ticks);
    }
  }
}

TEST_F(FortuneWheel, AnUnreadableStoredSpinCountsAsNeverSpun) {
  BootWithAnswer(200, SERVER_NOW);
  // The list covers empty text, words, a sign, trailing letters and a number too long for 64 bits.
  // The last one is the largest unsigned 64-bit value: it fits the type but lies far beyond the
  // largest tick count, so it is refused too.
  for (const char* stored : {"", "soon", "-5", "12abc", "99999999999999999999999", "18446744073709551615"}) {
    SCOPED_TRACE(stored);
    Stored().SetString(FortuneWheelManager::LAST_SPIN_KEY, stored);
    VisitMenu();
    EXPECT_EQ(Wheel().lastWheelSpinned, 0u);
    EXPECT_EQ(Wheel().wheelTimer->Text(), "Ready!");
  }
}

TEST_F(FortuneWheel, TheLockLiftsWhenTheWaitIsOverAndTheButtonNeedsAVideoAndTheServerTime) {
  BootWithAnswer(200, SERVER_NOW);
  ASSERT_TRUE(AdsManager::instance->isReady);
  // The spin is placed so that exactly 2,000 ms of the wait remain.
  Stored().SetString(FortuneWheelManager::LAST_SPIN_KEY,
                     std::to_string(ServerTicks() - (10800000 - 2000) * TICKS_PER_MS));
  VisitMenu();
  FortuneWheelManager& wheel = Wheel();
  EXPECT_EQ(wheel.wheelTimer->Text(), "0h 00m 02s ");
  EXPECT_FALSE(wheel.TurnButton->Interactable());
  runtime.Step(1.0f / 3);
  EXPECT_FALSE(wheel.TurnButton->Interactable());
  // With the step above this makes 7/3 s, about 2.33 s, which is past the two seconds that were
  // left.
  for (int frame = 0; frame < 6; ++frame) runtime.Step(1.0f / 3);
  EXPECT_EQ(wheel.wheelTimer->Text(), "Ready!");
  EXPECT_TRUE(wheel.TurnButton->Interactable());
}

TEST_F(FortuneWheel, WithoutAVideoTheReadyWheelStaysOff) {
  // Set before the boot, so that no video can have become ready by the time the menu is visited.
  Ads().SetNeverReady(AdsManager::RewardVideo, true);
  BootWithAnswer(200, SERVER_NOW);
  Stored().SetString(FortuneWheelManager::LAST_SPIN_KEY, std::to_string(ServerTicks() - 10900000 * TICKS_PER_MS));
  VisitMenu();
  // The scene makes the button switched on, so it has to be off first for the test to show that
  // nothing switches it on again.
  Wheel().TurnButton->SetInteractable(false);  // as a spin leaves it
  for (int frame = 0; frame < 10; ++frame) runtime.Step(FRAME);
  EXPECT_EQ(Wheel().wheelTimer->Text(), "Ready!");
  EXPECT_FALSE(Wheel().TurnButton->Interactable());
}

TEST_F(FortuneWheel, EverySectorStopsOnItsAngleAndPaysItsColour) {
  BootWithAnswer(200, SERVER_NOW);
  VisitMenu();
  FortuneWheelManager& wheel = Wheel();
  GameManager& store = *GameManager::instance;
  for (const SectorCase& sector : SECTOR_CASES) {
    SCOPED_TRACE(sector.k);
    const int before = store.actualMoney;
    const std::uint64_t popups = Plays(SFX::POPUPWHEEL);
    // The scripted draw is the sector number itself, which makes the stop predictable.
    runtime.GetRandom().Script({static_cast<double>(sector.k)});
    // Calling the click directly passes by the button, so the wait begun by the previous sector's
    // spin does not hold up this one.
    wheel.WheelClick();
    EXPECT_FLOAT_EQ(wheel.FinalAngle(), sector.stop);
    Play(FortuneWheelManager::SPIN_SECONDS - 0.5f);
    EXPECT_FALSE(wheel.popupVincita->ActiveFlag());
    // The two extra frames make sure the last step reaches the end of the spin despite rounding in
    // the summed frame times.
    Play(0.5f + 2 * FRAME);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_FLOAT_EQ(wheel.Circle->GetTransform().Rotation(), sector.stop);
    // The next start keeps just the part of the stop beyond full turns: -1830 becomes -30, and
    // -2160 becomes 0.
    EXPECT_FLOAT_EQ(wheel.StartAngle(), std::fmod(sector.stop, 360.0f));
    EXPECT_TRUE(wheel.popupVincita->ActiveFlag());
    EXPECT_EQ(wheel.coinsAmount->Text(), std::to_string(sector.coins));
    EXPECT_EQ(store.actualMoney, before + sector.coins);
    EXPECT_EQ(Plays(SFX::POPUPWHEEL), popups + 1);
    wheel.ClosePopup();
    EXPECT_FALSE(wheel.popupVincita->ActiveFlag());
    EXPECT_FALSE(wheel.backgroundImage->IsEnabled());
  }
}

TEST_F(FortuneWheel, ASpinFollowsTheSmootherstepFromThePreviousStop) {
  BootWithAnswer(200, SERVER_NOW);
  VisitMenu();
  FortuneWheelManager& wheel = Wheel();
  // The first spin draws sector 3, which stops at -1920, and the second draws sector 11, which
  // stops at -2160.
  runtime.GetRandom().Script({3, 11});
  wheel.WheelClick();
  EXPECT_TRUE(wheel.backgroundImage->IsEnabled());
  EXPECT_FALSE(wheel.TurnButton->Interactable());
  // The wait begins when the spin starts, not when the prize is paid, so leaving midway does not
  // give the spin back.
  EXPECT_EQ(Stored().GetString(FortuneWheelManager::LAST_SPIN_KEY), std::to_string(ServerTicks()));
  Play(0.9f);
  EXPECT_TRUE(wheel.CoinsDeltaText->Object().ActiveFlag());
  Play(0.2f);
  EXPECT_FALSE(wheel.CoinsDeltaText->Object().ActiveFlag());  // hidden a second into the spin
  Play(3.5f - 1.1f);
  // Half way through the time is half way round: smootherstep(0.5) = 0.5.
  EXPECT_NEAR(wheel.Circle->GetTransform().Rotation(), -1920.0f / 2, 1);
  Play(3.5f + 2 * FRAME);
  // -1920 is five full turns and another 120 degrees.
  EXPECT_FLOAT_EQ(wheel.StartAngle(), -120);
  wheel.ClosePopup();

  // The second spin of the visit starts from the first one's stop; its own stop is its own draw.
  wheel.WheelClick();
  EXPECT_FLOAT_EQ(wheel.FinalAngle(), -2160);
  runtime.Step(FRAME);
  EXPECT_NEAR(wheel.Circle->GetTransform().Rotation(), -120, 0.01);
  Play(1.4f - FRAME);  // t = 0.2: smootherstep gives 5.792% of the way
  // The way from -120 to -2160 is -2040 degrees; 5.792% of it is about -118, so the circle stands
  // near -238.
  EXPECT_NEAR(wheel.Circle->GetTransform().Rotation(), -120 + (-2160 + 120) * 0.05792f, 0.5);
  Play(5.6f + 2 * FRAME);
  EXPECT_FLOAT_EQ(wheel.Circle->GetTransform().Rotation(), -2160);
  EXPECT_FLOAT_EQ(wheel.StartAngle(), 0);
  EXPECT_EQ(wheel.coinsAmount->Text(), "2500");
}

TEST_F(FortuneWheel, AWatchedVideoSpinsTheWheelAndASkippedOneLeavesItAndItsWait) {
  BootWithAnswer(200, SERVER_NOW);
  VisitMenu();
  FortuneWheelManager& wheel = Wheel();
  SpinWheelAction& action = *runtime.FindComponentInScene<SpinWheelAction>();
  const std::uint64_t wheelSounds = Plays(SFX::WHEEL);

  action.StartAds();
  ASSERT_TRUE(Ads().ShowingVideo());
  runtime.Step(1.0f);
  // Closing after one second ends the video before it has been watched, so no reward is due.
  ASSERT_TRUE(Ads().Close());
  runtime.Step(FRAME);
  EXPECT_FALSE(wheel.IsSpinning());
  // With no spin stored, the skipped video has not started a new wait.
  EXPECT_FALSE(Stored().HasKey(FortuneWheelManager::LAST_SPIN_KEY));
  EXPECT_EQ(Plays(SFX::WHEEL), wheelSounds);

  // Gives the advertising enough frames to load another video; without one the second StartAds
  // would have nothing to show.
  for (int frame = 0; frame < engine::LocalAdvertising::DEFAULT_LOAD_POLLS; ++frame) runtime.Step(FRAME);
  action.StartAds();
  // The limit of 1,000 steps, or 100 s of run time, makes a video that never ends fail the checks
  // below instead of hanging the test.
  for (int i = 0; i < 1000 && Ads().ShowingVideo(); ++i) runtime.Step(0.1f);
  EXPECT_TRUE(wheel.IsSpinning());
  EXPECT_TRUE(Stored().HasKey(FortuneWheelManager::LAST_SPIN_KEY));
  EXPECT_EQ(Plays(SFX::WHEEL), wheelSounds + 1);
}

TEST_F(FortuneWheel, BeforeTheServerTimeArrivesASpinStoresTheLargestTickCount) {
  // Held back for less than the client's timeout, so it arrives after the spin.
  server.Serve(ServerTimeEndpoint::PATH, testsupport::LoopbackAnswer{200, SERVER_NOW, 300ms, {}});
  Boot(LoopbackHost(), false);
  VisitMenu();
  FortuneWheelManager& wheel = Wheel();
  // The test depends on the answer still being on its way here; had it arrived, the spin would
  // store a real time.
  ASSERT_FALSE(WorldTimeAPI::Instance->IsTimeLodaed);
  EXPECT_EQ(WorldTimeAPI::Instance->GetCurrentDateTime(), engine::DateTime::MaxValue());
  wheel.WheelClick();
  EXPECT_EQ(wheel.lastWheelSpinned, MAX_TICKS);
  EXPECT_EQ(Stored().GetString(FortuneWheelManager::LAST_SPIN_KEY), "3155378975999999999");
  // That is far later than any real reading: the wait starts again from the first one.
  WaitUntil([] { return WorldTimeAPI::Instance->IsTimeLodaed; });
  ASSERT_TRUE(WorldTimeAPI::Instance->IsTimeLodaed);
  VisitMenu();
  EXPECT_EQ(Wheel().wheelTimer->Text(), "3h 00m 00s ");
  // The wheel now holds the server's reading in place of the largest tick count.
  EXPECT_EQ(Wheel().lastWheelSpinned, static_cast<std::uint64_t>(Wheel().dataFromServer.Ticks()));
}

TEST_F(FortuneWheel, PrizeCoinsAreSavedEvenWhenTheMenuIsLeftDuringTheCountUp) {
  engine::Culture::SetCurrent(engine::Culture::Invariant());
  BootWithAnswer(200, SERVER_NOW);
  VisitMenu();
  GameManager::instance->actualMoney = 1000;
  MenuManager& menu = *runtime.FindComponentInScene<MenuManager>();
  menu.AddWheelMoney(300);
  runtime.Step(FRAME);
  runtime.Step(FRAME);
  // What each frame draws is the count-up, not the full balance the refresh would write.
  std::vector<std::string> drawn;
  // The address of the list serves as the hook's key. The hook refers to local variables, so it
  // has to be removed by that key before they go.
  runtime.Hooks().draw.Add(&drawn, [&] { drawn.push_back(menu.money->Text()); });
  for (int frame = 0; frame < 20; ++frame) runtime.Step(FRAME);
  runtime.Hooks().draw.Remove(&drawn);
  ASSERT_EQ(drawn.size(), 20u);
  EXPECT_NE(drawn.back(), "1,300");
  // The count-up is drawn without group separators, so stoi reads the whole number; it would stop
  // at the comma in a grouped text.
  EXPECT_GT(std::stoi(drawn.back()), std::stoi(drawn.front()));
  // Leaves the menu while the shown number is still below 1,300.
  runtime.LoadScene("Game");
  for (int frame = 0; frame < 10; ++frame) runtime.Step(FRAME);
  EXPECT_EQ(GameManager::instance->actualMoney, 1300);
  // Reading the file shows that the prize was really saved, which the balance in memory alone
  // could not prove.
  const auto saved = engine::FileIo::Read(runtime.Folders().Data() / SaveSystem::FILE_NAME);
  ASSERT_TRUE(saved);
  EXPECT_EQ(testsupport::ProgressBoot::Decode(*saved).actualMoney, 1300);
}

TEST_F(FortuneWheel, ReadyFollowsAChangeOfLanguageWhileTheMenuShows) {
  BootWithAnswer(200, SERVER_NOW);
  LanguageManager& language = *LanguageManager::instance;
  // Sets a known starting language, so that the English text checked below does not depend on the
  // run's default.
  language.SelectLanguage("English", true);
  VisitMenu();
  FortuneWheelManager& wheel = Wheel();
  runtime.Step(FRAME);
  ASSERT_TRUE(wheel.TurnButton->Interactable());  // ready, a video ready and the time in
  ASSERT_EQ(wheel.wheelTimer->Text(), "Ready!");
  for (const auto& [name, ready] : {std::pair{"Italian", "Pronta!"}, std::pair{"French", "Prête !"}}) {
    SCOPED_TRACE(name);
    language.SelectLanguage(name, true);
    // One frame is enough: the menu is not visited again, so the label has to be rewritten by the
    // running wheel.
    runtime.Step(FRAME);
    EXPECT_EQ(wheel.wheelTimer->Text(), ready);
  }
}

TEST_F(FortuneWheel, APrizeNearTheLargestBalanceCountsUpToItAndStopsThere) {
  engine::Culture::SetCurrent(engine::Culture::Invariant());
  BootWithAnswer(200, SERVER_NOW);
  VisitMenu();
  constexpr std::int32_t LARGEST = std::numeric_limits<std::int32_t>::max();
  // Only 100 coins fit below the limit, so a prize of 2,500 would overflow by 2,400 if it were
  // simply added.
  GameManager::instance->actualMoney = LARGEST - 100;
  MenuManager& menu = *runtime.FindComponentInScene<MenuManager>();
  std::vector<std::string> drawn;
  runtime.Hooks().draw.Add(&drawn, [&] { drawn.push_back(menu.money->Text()); });
  menu.AddWheelMoney(2500);
  Play(2);
  runtime.Hooks().draw.Remove(&drawn);
  // Without a drawn frame the loop below would check nothing and back() would have no element to
  // return.
  ASSERT_FALSE(drawn.empty());
  for (std::string text : drawn) {
    SCOPED_TRACE(text);
    std::erase(text, ',');  // the balance is grouped once the count-up is over
    // A wrapped sum would be drawn as a negative number and fail this lower bound.
    EXPECT_GE(std::stoll(text), LARGEST - 100);
    EXPECT_LE(std::stoll(text), LARGEST);
  }
  EXPECT_EQ(drawn.back(), "2,147,483,647");
  EXPECT_EQ(GameManager::instance->actualMoney, LARGEST);
}
