#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/HookList.h"
#include "platform/scene/Reply.h"
#include "platform/services/GameServices.h"
#include "platform/sdk/GameServicesOverlay.h"

namespace engine {

// Game services kept on this machine: one local player, achievements, leaderboards and saved games in
// a folder of the persistent data ("the cloud"). Replies come back through Poll(), a few polls later,
// as a remote service's would, and reach only callbacks whose owner is still there; tests choose the
// delay and which operations fail.
// Achievements and best scores are read once, when first needed, and kept in memory: changes are
// written (atomically) by Flush, which the game calls when it leaves (pause, quit), and when the
// provider goes away; never in a frame, so an increment per rescued pirate costs no disk work.
// Nothing is overwritten unread: a store file that could not be read whole (damaged, of another shape,
// too large), and a saved game that could not be read or that the game found unreadable, is kept
// aside as NAME + ".corrupt" (older copies ".corrupt.1", ".corrupt.2") before it is next written, and
// stays in place while it cannot be.
class LocalGameServices : public GameServices {
 public:
  enum class Operation { SIGN_IN, ACHIEVEMENTS_VIEW, LEADERBOARDS_VIEW, SUBMIT_SCORE, SAVE_GAME, FETCH_SAVED_GAMES, LOAD_SAVED_GAME };
  enum class View { NONE, ACHIEVEMENTS, LEADERBOARDS };
  // Larger store files and saved games are refused unread.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
  static constexpr int CORRUPT_GENERATIONS = 3;

  // Removes what writes killed midway left in the folder.
  explicit LocalGameServices(std::filesystem::path folder);
  ~LocalGameServices() override;
  LocalGameServices(const LocalGameServices&) = delete;
  LocalGameServices& operator=(const LocalGameServices&) = delete;

  void Attach(Runtime& runtime) override { runtime_ = &runtime; }
  void SignIn(HookOwner owner, std::function<void(const ServiceResult&)> done) override;
  void OnPlayerUpdated(HookOwner owner, std::function<void(PlayerState)> listener) override;
  PlayerState GetPlayerState() const override { return state_; }
  void UnlockAchievement(const std::string& id) override;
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
  void SavedGameUnreadable(const std::string& name) override { unreadableGames_.insert(name); }

  // Delivers the replies whose delay is over.
  void Poll() override;

  // Test and tool controls.
  void SetReplyDelay(int polls) { replyDelay_ = polls; }
  // The operation fails with `message` from now on; nullopt makes it succeed again.
  void SetFailure(Operation operation, std::optional<std::string> message);

  // What the local store holds, for the views and for tests.
  struct Achievement {
    bool unlocked = false;
    int steps = 0;
  };
  std::map<std::string, Achievement> Achievements() const;
  std::map<std::string, std::int64_t> BestScores() const;
  std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;
  std::vector<SavedGameInfo> SavedGames() const;
  // Writes the achievements and best scores changed since they were last written, unless the folder
  // that holds the provider's folder has gone.
  void Flush() override;

  // The view on screen (drawn as a plain overlay in the attached runtime), and the player closing it.
  View OpenView() const { return openView_; }
  // The view's lines of text (one per achievement, or the leaderboard's entries).
  std::vector<std::string> OpenViewLines() const;
  void CloseView();

 private:
  struct Pending {
    int pollsLeft;
    std::function<void()> deliver;
  };
  void Later(std::function<void()> deliver);
  std::optional<ServiceResult> FailureOf(Operation operation) const;
  std::map<std::string, Achievement>& StoredAchievements() const;
  std::map<std::string, std::int64_t>& StoredScores() const;
  void OpenOverlay(View view, Reply<> closed);
  // Writes one store file, keeping a damaged one aside first; false when nothing was written.
  template <class Entries, class WriteValue>
  bool WriteStore(const char* file, bool& damagedOnDisk, const Entries& entries, WriteValue write);

  std::filesystem::path folder_;
  // Read when first needed (mutable: reading the store is not a change to it).
  mutable std::optional<std::map<std::string, Achievement>> achievements_;
  mutable std::optional<std::map<std::string, std::int64_t>> bestScores_;
  bool achievementsChanged_ = false;
  bool scoresChanged_ = false;
  // The store file on disk holds what was not read, to keep aside before it is replaced.
  mutable bool achievementsDamaged_ = false;
  mutable bool scoresDamaged_ = false;
  std::set<std::string> unreadableGames_;  // saved games to keep aside before they are saved over
  PlayerState state_ = PlayerState::SIGNED_OUT;
  HookList<void(PlayerState)> playerListeners_;
  std::vector<Pending> replies_;
  std::map<Operation, std::string> failures_;
  int replyDelay_ = 1;
  View openView_ = View::NONE;
  Reply<> viewClosed_;
  Runtime* runtime_ = nullptr;
  std::unique_ptr<GameServicesOverlay> overlay_;
};

}  // namespace engine
