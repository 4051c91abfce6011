#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/HookOwner.h"

namespace engine {

class Runtime;

// The outcome of a platform-service call: success, or a failure with the service's full message.
struct ServiceResult {
  bool success = true;
  std::string message;
};

enum class PlayerState { SIGNED_OUT, SIGNED_IN };

struct SavedGameInfo {
  std::string name;
};

// Sign-in, achievements, leaderboards and saved games. Every callback arrives later, on the main thread,
// and names its owner: one whose owner has gone by then is dropped unheard.
class GameServices {
 public:
  // Starts a view; `closed` is called when the player leaves it, if the view's requester is still there.
  using ViewRequest = std::function<void(std::function<void()> closed)>;

  virtual ~GameServices() = default;

  // The runtime the provider serves (its views are drawn there), given by the services record that holds it: when
  // the runtime is made, or as the provider is installed in a running one.
  virtual void Attach(Runtime& runtime) = 0;

  virtual void SignIn(HookOwner owner, std::function<void(const ServiceResult&)> done) = 0;
  virtual void OnPlayerUpdated(HookOwner owner, std::function<void(PlayerState)> listener) = 0;
  virtual PlayerState GetPlayerState() const = 0;

  virtual void UnlockAchievement(const std::string& id) = 0;
  virtual void IncrementAchievement(const std::string& id, int steps) = 0;
  virtual void RequestAchievementsView(HookOwner owner, std::function<void(const ServiceResult&, ViewRequest)> done) = 0;

  virtual void ShowLeaderboardsView(HookOwner owner, std::function<void(const ServiceResult&)> closed) = 0;
  virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score, std::int64_t context, HookOwner owner,
                           std::function<void(const ServiceResult&)> done) = 0;

  virtual void SaveGame(const std::string& name, const std::string& bytes, HookOwner owner,
                        std::function<void(const ServiceResult&)> done) = 0;
  virtual void FetchSavedGames(HookOwner owner, std::function<void(const ServiceResult&, const std::vector<SavedGameInfo>&)> done) = 0;
  virtual void LoadSavedGame(const SavedGameInfo& game, HookOwner owner,
                             std::function<void(const ServiceResult&, const std::string& bytes)> done) = 0;
  // The game could not read what LoadSavedGame gave for `name`: it is kept aside before anything is
  // saved under that name again, never overwritten unread.
  virtual void SavedGameUnreadable(const std::string& name) = 0;

  // Delivers finished replies; the runtime calls it once per frame, before input.
  virtual void Poll() = 0;

  // Writes what the provider keeps in memory; the game calls it when it leaves (pause, quit).
  virtual void Flush() = 0;
};

}  // namespace engine
