/*
 * Passes the game's achievements, scores and saves on to the platform's game services, and hands
 * what the cloud holds to the progress store. Started signs in, and a successful answer sets
 * isSigned, which gates achievements and cloud saves. Loading takes two asynchronous steps:
 * TryLoadFromCloud lists the saved games, then LoadFromCloud reads the first. A failed step ends
 * in NothingFromCloud, so the store is not left waiting.
 */
#include "services/MyGameServices.h"

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/text/Printable.h"
#include "progress/GameManager.h"
#include "progress/SaveSystem.h"

namespace brinewick {

using engine::Log;
using engine::ServiceResult;

namespace {

// A fresh install's store waits for the cloud's answer before it writes anything.
void NothingFromCloud() {
  if (GameManager::instance) GameManager::instance->CloudFetchFoundNothing();
}

}  // namespace

engine::GameServices& MyGameServices::Services() const { return GetRuntime().GetServices().Games(); }

void MyGameServices::UseIdentifiers(const GameConfig& config) {
  levelAchievementIds = config.levelAchievements;
  pirateCountAchievementId = config.pirateCountAchievement;
  leaderboardId = config.leaderboard;
}

void MyGameServices::Started() {
  // A later copy removes its whole object and returns before it signs in, so the first instance
  // keeps its sign-in state.
  if (instance) {
    GetRuntime().Destroy(Object());
    return;
  }
  instance = this;
  isSigned = false;
  GetRuntime().KeepAcrossLoads(Object());
  Services().OnPlayerUpdated(*this, [](engine::PlayerState state) {
    Log::Info(std::string("playerInfo.State: ") + (state == engine::PlayerState::SIGNED_IN ? "SignedIn" : "SignedOut"));
  });
  Services().SignIn(*this, [this](const ServiceResult& result) {
    if (result.success) isSigned = true;
  });
}

void MyGameServices::Destroyed() {
  // A duplicate destroyed by Started must not clear the pointer to the surviving instance.
  if (instance == this) instance = nullptr;
}

void MyGameServices::UnlockLevelAchievement(int levelNum) {
  // Levels count from 1 and the array from 0: with ten identifiers, level 10 unlocks index 9 and
  // level 11 is ignored. An unlock asked for before sign-in is dropped, not queued.
  if (!isSigned || levelNum < 1 || levelNum > static_cast<int>(levelAchievementIds.size())) return;
  Services().UnlockAchievement(levelAchievementIds[static_cast<std::size_t>(levelNum - 1)]);
}

void MyGameServices::IncrementPirateCount() {
  if (isSigned) Services().IncrementAchievement(pirateCountAchievementId, 1);
}

void MyGameServices::SetNewRecordLeaderboard(int record) {
  Services().SubmitScore(leaderboardId, static_cast<std::int64_t>(record), 0, *this, [](const ServiceResult& result) {
    Log::Info(result.success ? "Score submitted successfully" : "Failed to submit score: " + result.message);
  });
}

void MyGameServices::ShowLeaderboard() {
  Services().ShowLeaderboardsView(*this, [](const ServiceResult& result) {
    Log::Info(result.success ? "User closed Leaderboards native view"
                             : "Failed to start Leaderboards native view: " + result.message);
  });
}

void MyGameServices::ShowAchievement() {
  Services().RequestAchievementsView(*this, [](const ServiceResult& result, engine::GameServices::ViewRequest view) {
    if (!result.success) {
      Log::Info("Failed to Get Achievements Intent " + result.message);
      return;
    }
    view([] {});  // the view finishes itself when the player leaves it
  });
}

void MyGameServices::SaveToCloud(const std::string& gameData) {
  if (!isSigned) return;
  Services().SaveGame(SAVED_GAME_NAME, gameData, *this, [](const ServiceResult& result) {
    Log::Info(result.success ? "Game saved" : "Failed to save: " + result.message);
  });
}

void MyGameServices::TryLoadFromCloud() {
  Services().FetchSavedGames(*this, [this](const ServiceResult& result, const std::vector<engine::SavedGameInfo>& games) {
    // isSigned is read when the answer arrives, so a sign-in that completes during the fetch still
    // counts.
    if (!result.success || games.empty() || !isSigned) {
      NothingFromCloud();
      return;
    }
    LoadFromCloud(games.front());
  });
}

void MyGameServices::LoadFromCloud(const engine::SavedGameInfo& game) {
  // The name is copied into the callback because the reference to game may no longer be valid when
  // the answer comes.
  Services().LoadSavedGame(game, *this, [this, name = game.name](const ServiceResult& result, const std::string& bytes) {
    if (!result.success) {
      Log::Error("Failed to load saved game data: " + engine::Printable(result.message));
      NothingFromCloud();
      return;
    }
    try {
      const std::optional<GameData> record = SaveSystem::ConvertFromByteToData(bytes);
      // An empty record falls through to NothingFromCloud, just as a decoding error does.
      if (record && GameManager::instance) {
        GameManager::instance->LoadCloudData(*record);
        return;
      }
    } catch (const SaveDecodeError& error) {
      // The store stays as it is, and the copy is not saved over unread.
      Log::Error("Cloud save couldn't be loaded: " + engine::Printable(error.what()));
      // Reported before NothingFromCloud below, which ends the store's wait and lets it write
      // again.
      Services().SavedGameUnreadable(name);
    }
    NothingFromCloud();
  });
}

}  // namespace brinewick
