#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Reply.h"
#include "platform/services/GameServices.h"

namespace engine {

// Game services where there are none: the player stays signed out, achievements are dropped and
// every call that answers fails on the next poll with NO_SERVICE as its message.
class NullGameServices : public GameServices {
 public:
  static constexpr const char* NO_SERVICE = "no game services on this platform";

  void Attach(Runtime& runtime) override { (void)runtime; }
  void SignIn(HookOwner owner, std::function<void(const ServiceResult&)> done) override;
  void OnPlayerUpdated(HookOwner owner, std::function<void(PlayerState)> listener) override;
  PlayerState GetPlayerState() const override { return PlayerState::SIGNED_OUT; }
  void UnlockAchievement(const std::string& id) override { (void)id; }
  void IncrementAchievement(const std::string& id, int steps) override;
  void RequestAchievementsView(HookOwner owner, std::function<void(const ServiceResult&, ViewRequest)> done) override;
  void ShowLeaderboardsView(HookOwner owner, std::function<void(const ServiceResult&)> closed) override;
  void SubmitScore(const std::string& leaderboardId, std::int64_t score, std::int64_t context, HookOwner owner,
                   std::function<void(const ServiceResult&)> done) override;
  void SaveGame(const std::string& name, const std::string& bytes, HookOwner owner,
                std::function<void(const ServiceResult&)> done) override;
  void FetchSavedGames(HookOwner owner,
                       std::function<void(const ServiceResult&, const std::vector<SavedGameInfo>&)> done) override;
  void LoadSavedGame(const SavedGameInfo& game, HookOwner owner,
                     std::function<void(const ServiceResult&, const std::string& bytes)> done) override;
  void SavedGameUnreadable(const std::string& name) override { (void)name; }  // nothing is stored
  void Poll() override;
  void Flush() override {}  // nothing is kept

 private:
  // Queues `done` to hear the failure on the next poll, if its owner is still there.
  void FailLater(HookOwner owner, std::function<void(const ServiceResult&)> done);

  std::vector<Reply<const ServiceResult&>> failing_;
};

}  // namespace engine
