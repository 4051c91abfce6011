/*
 * Exercises the game's calls for achievements, scores, cloud saves and native views, and compares
 * them with what the local game services have stored or opened. Failures are set per operation on
 * those services, and the game side mostly answers them in the log, so several cases clear the log
 * before the step they search for. Many answers arrive over later frames, which is why calls and
 * checks are separated by a few steps. The last two cases go lower, to damaged store files and to
 * the drawn view with its close button.
 */
#include <gtest/gtest.h>

#include "platform/files/FileIo.h"
#include "support/LogSearch.h"
#include "support/ProgressBoot.h"

using namespace brinewick;
using engine::LocalGameServices;
using engine::Log;
using engine::LogLevel;
using Operation = LocalGameServices::Operation;
using testsupport::ProgressBoot;

namespace {
struct GameServicesFront : ::testing::Test {
  ProgressBoot boot;
  // Available before the boot is started, so a test can set a failure that already affects the
  // sign-in.
  LocalGameServices& cloud = boot.runtime.LocalServices();
};
}  // namespace

TEST_F(GameServicesFront, LevelAchievementsOnlyForLevelsOneToTenAndOnlyWhenSignedIn) {
  // Must come before Start, which performs the sign-in.
  cloud.SetFailure(Operation::SIGN_IN, "no account");
  boot.Start();
  EXPECT_FALSE(boot.Services().isSigned);
  boot.Services().UnlockLevelAchievement(3);  // dropped, not queued
  boot.Services().IncrementPirateCount();
  boot.Services().SaveToCloud("bytes");
  boot.Frames(3);
  EXPECT_TRUE(cloud.Achievements().empty());
  EXPECT_TRUE(cloud.SavedGames().empty());

  // Setting the flag by hand is enough to let calls through, although the sign-in itself failed.
  boot.Services().isSigned = true;
  // 0 and 11 lie just outside the accepted range of 1 to 10. Level n uses entry n - 1 of the
  // configured list, so level 10 unlocks entry 9.
  for (int level : {0, 11, -1}) boot.Services().UnlockLevelAchievement(level);
  EXPECT_TRUE(cloud.Achievements().empty());
  boot.Services().UnlockLevelAchievement(10);
  boot.Services().IncrementPirateCount();
  boot.Services().IncrementPirateCount();
  const auto achievements = cloud.Achievements();
  EXPECT_TRUE(achievements.at(boot.config.levelAchievements[9]).unlocked);
  // Two and not three, because the call made while signed out was dropped.
  EXPECT_EQ(achievements.at(boot.config.pirateCountAchievement).steps, 2);
}

TEST_F(GameServicesFront, PlayerUpdatesAndResultsAreLogged) {
  // Cleared before the boot, since the player state is logged while it runs.
  Log::Clear();
  boot.Start();
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "playerInfo.State: SignedIn"));
  boot.Services().SetNewRecordLeaderboard(42);
  boot.Services().SaveToCloud("bytes");
  boot.Frames(3);
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "Score submitted successfully"));
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "Game saved"));
  EXPECT_EQ(cloud.BestScore(boot.config.leaderboard), 42);

  cloud.SetFailure(Operation::SUBMIT_SCORE, "offline");
  cloud.SetFailure(Operation::SAVE_GAME, "quota");
  cloud.SetFailure(Operation::ACHIEVEMENTS_VIEW, "no activity");
  cloud.SetFailure(Operation::LEADERBOARDS_VIEW, "no activity");
  boot.Services().SetNewRecordLeaderboard(7);
  boot.Services().SaveToCloud("bytes");
  boot.Services().ShowAchievement();
  boot.Services().ShowLeaderboard();
  boot.Frames(3);
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "Failed to submit score: offline"));
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "Failed to save: quota"));
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "Failed to Get Achievements Intent no activity"));
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "Failed to start Leaderboards native view: no activity"));
  EXPECT_EQ(cloud.BestScore(boot.config.leaderboard), 42);  // a failed submit changes nothing
}

TEST_F(GameServicesFront, TheViewsOpenAndReportWhenClosed) {
  boot.Start();
  boot.Services().UnlockLevelAchievement(1);
  boot.Services().ShowAchievement();
  // The achievements view opens only once its request has been answered, so it needs frames. The
  // leaderboards view below is already open when its call returns.
  boot.Frames(2);
  EXPECT_EQ(cloud.OpenView(), LocalGameServices::View::ACHIEVEMENTS);
  EXPECT_EQ(cloud.OpenViewLines(), (std::vector<std::string>{boot.config.levelAchievements[0] + ": unlocked"}));
  cloud.CloseView();
  Log::Clear();
  boot.Services().ShowLeaderboard();
  EXPECT_EQ(cloud.OpenView(), LocalGameServices::View::LEADERBOARDS);
  cloud.CloseView();
  // Closing is reported to the game in a later frame, not inside CloseView.
  boot.Frames(2);
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "User closed Leaderboards native view"));
}

TEST_F(GameServicesFront, ACloudLoadFailureIsLoggedAndOnlyTheFirstSavedGameIsRead) {
  boot.Start();
  GameData first;
  first.actualMoney = 111;
  GameData second;
  second.actualMoney = 222;
  // Stored first, with frames before the next save, so that "Test" is the newer game and heads the
  // fetched list. Taking the last entry instead would bring 222.
  cloud.SaveGame("Older", ProgressBoot::Encode(second), {}, [](const engine::ServiceResult&) {});
  boot.Frames(2);
  cloud.SaveGame("Test", ProgressBoot::Encode(first), {}, [](const engine::ServiceResult&) {});
  boot.Frames(2);
  boot.Services().TryLoadFromCloud();
  boot.Frames(4);
  EXPECT_EQ(boot.Store().actualMoney, 111);  // the list's first entry: the newest

  // The fetch still succeeds here, so the failure comes from reading the slot and is logged as an
  // error.
  cloud.SetFailure(Operation::LOAD_SAVED_GAME, "corrupted slot");
  Log::Clear();
  boot.Services().TryLoadFromCloud();
  boot.Frames(4);
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "Failed to load saved game data: corrupted slot"));
  // Fetching the list comes before reading a slot, so this failure ends the attempt before any
  // slot is read.
  cloud.SetFailure(Operation::FETCH_SAVED_GAMES, "offline");
  Log::Clear();
  boot.Services().TryLoadFromCloud();
  boot.Frames(4);
  EXPECT_EQ(testsupport::LogSearch::ErrorCount(), 0u);  // a failed fetch is silent
  // The error count covers one level only; this looks for a failure message at every level.
  for (const auto& line : Log::Lines()) EXPECT_EQ(line.text.find("Failed"), std::string::npos) << line.text;
}

TEST(LocalGameServicesStore, DamagedFilesReadAsEmptyAndUnsafeNamesStayInsideTheFolder) {
  ProgressBoot boot;
  boot.Start();
  LocalGameServices& cloud = boot.runtime.LocalServices();
  const auto folder = boot.runtime.Folders().Data() / "cloud";
  std::filesystem::create_directories(folder);
  // "a" is a number instead of an object and is dropped. "b" is an object, so it is kept with its
  // 2 steps even though its unlocked value is text. One achievement remains.
  ASSERT_TRUE(engine::FileIo::Replace(folder / "achievements.json", R"({"a": 5, "b": {"unlocked": "yes", "steps": 2}})"));
  ASSERT_TRUE(engine::FileIo::Replace(folder / "leaderboards.json", "{not json"));
  EXPECT_EQ(cloud.Achievements().size(), 1u);
  EXPECT_EQ(cloud.Achievements().at("b").steps, 2);
  // A file that cannot be parsed gives no score at all, rather than a score of zero.
  EXPECT_FALSE(cloud.BestScore("any"));
  // The damaged entry does not block its name: unlocking creates a proper one.
  cloud.UnlockAchievement("a");
  EXPECT_TRUE(cloud.Achievements().at("a").unlocked);

  std::string loaded;
  // Kept until the test ends, so the load's callback still has a living owner when it is answered.
  auto owner = std::make_shared<char>();
  cloud.SaveGame("../../escape", "payload", {}, [](const engine::ServiceResult&) {});
  cloud.LoadSavedGame({"../../escape"}, owner, [&](const engine::ServiceResult&, const std::string& bytes) { loaded = bytes; });
  boot.Frames(3);
  EXPECT_EQ(loaded, "payload");
  // The folder is "cloud" inside the data folder. Two steps up from it lead to the data folder's
  // parent, where a name used directly as a path would have put the file.
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path().parent_path() / "escape"));
  // The list still shows the name exactly as it was given.
  EXPECT_EQ(cloud.SavedGames().front().name, "../../escape");
}

#include "platform/scene/SceneObject.h"
#include "platform/sdk/GameServicesOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiRect.h"

TEST_F(GameServicesFront, TheViewsAreDrawnAsAPlainOverlayThatItsCloseButtonPutsAway) {
  boot.Start();
  boot.Services().SetNewRecordLeaderboard(321);
  boot.Frames(2);
  boot.Services().ShowLeaderboard();
  // The overlay's objects can be found after this frame.
  boot.Frames(1);
  engine::SceneObject* view = boot.runtime.FindNamed(engine::GameServicesOverlay::ROOT_NAME);
  ASSERT_NE(view, nullptr);
  std::vector<engine::TextLabel*> labels;
  view->FindComponentsInTree(labels);
  std::vector<std::string> texts;
  for (const auto* label : labels) texts.push_back(label->Text());
  // A leaderboard line is the board's id, a colon and the best score.
  EXPECT_NE(std::find(texts.begin(), texts.end(), boot.config.leaderboard + ": 321"), texts.end());
  // A tap anywhere else is taken by the view; the close button closes it.
  engine::SceneObject* close = view->FindChild("Panel/Close");
  ASSERT_NE(close, nullptr);
  const auto rect = close->FindComponent<engine::UiRect>()->ScreenRect();
  ASSERT_TRUE(rect);
  // The tap takes screen coordinates, so the button's centre is worked out from its screen
  // rectangle.
  const engine::Vector3 centre = rect->Center();
  boot.runtime.Tap(centre.x, centre.y);
  // The tap is handled in the frames that follow, so clearing the log here does not lose the
  // closing message.
  Log::Clear();
  boot.Frames(3);
  EXPECT_EQ(cloud.OpenView(), LocalGameServices::View::NONE);
  EXPECT_EQ(boot.runtime.FindNamed(engine::GameServicesOverlay::ROOT_NAME), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::INFO, "User closed Leaderboards native view"));
}
