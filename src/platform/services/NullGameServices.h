#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"

namespace engine {

// Game services where there are none: the player stays signed out, achievements are dropped and
// every call that answers fails on the next poll with NO_SERVICE as its message.
class NullGameServices : public GameServices {
 public:
  static constexpr const char* NO_SERVICE = "no game services on this platform";

  void Attach(Runtime& runtime) override { (void)runtime; }
  void SignIn(std::function<void(const ServiceResult&)> done) override;
  void OnPlayerUpdated(std::function<void(PlayerState)> listener) override { (void)listener; }
  PlayerState GetPlayerState() const override { return PlayerState::SIGNED_OUT; }
  void UnlockAchievement(const std::string& id) override { (void)id; }
  void IncrementAchievement(const std::string& id, int steps) override;
  void RequestAchievementsView(std::function<void(const ServiceResult&, ViewRequest)> done) override;
  void ShowLeaderboardsView(std::function<void(const ServiceResult&)> closed) override;
  void SubmitScore(const std::string& leaderboardId, std::int64_t score, std::int64_t context,
                   std::function<void(const ServiceResult&)> done) override;
  void SaveGame(const std::string& name, const std::string& bytes,
                std::function<void(const ServiceResult&)> done) override;
  void FetchSavedGames(std::function<void(const ServiceResult&, const std::vector<SavedGameInfo>&)> done) override;
  void LoadSavedGame(const SavedGameInfo& game,
                     std::function<void(const ServiceResult&, const std::string& bytes)> done) override;
  void Poll() override;
  void Flush() override {}  // nothing is kept

 private:
  // Queues `done` to hear the failure on the next poll.
  void FailLater(std::function<void(const ServiceResult&)> done);

  std::vector<std::function<void(const ServiceResult&)>> failing_;
};

}  // namespace engine
