/*
 * Answers each request that has a callback with the same failure, on the next Poll. The requests
 * differ only in their callbacks' arguments, so those with more than a result are wrapped to fit
 * FailLater, which queues them all in failing_ with their owners. Replies therefore come in the
 * order the requests were made, whatever their kind.
 */
#include "platform/services/NullGameServices.h"

namespace engine {

void NullGameServices::FailLater(HookOwner owner, std::function<void(const ServiceResult&)> done) {
  // An empty callback passed straight on, as SubmitScore may do, queues nothing, so Poll has no
  // empty function to call.
  if (done) failing_.emplace_back(std::move(owner), std::move(done));
}

void NullGameServices::SignIn(HookOwner owner, std::function<void(const ServiceResult&)> done) {
  FailLater(std::move(owner), std::move(done));
}

void NullGameServices::OnPlayerUpdated(HookOwner owner, std::function<void(PlayerState)> listener) {
  // The player never changes here: nothing is ever reported.
  (void)owner;
  (void)listener;
}

void NullGameServices::IncrementAchievement(const std::string& id, int steps) {
  (void)id;
  (void)steps;
}

void NullGameServices::RequestAchievementsView(HookOwner owner,
                                               std::function<void(const ServiceResult&, ViewRequest)> done) {
  // The view request is null, as there is no view to start; a caller must look at the result
  // before calling it.
  FailLater(std::move(owner), [done = std::move(done)](const ServiceResult& result) { done(result, nullptr); });
}

void NullGameServices::ShowLeaderboardsView(HookOwner owner, std::function<void(const ServiceResult&)> closed) {
  FailLater(std::move(owner), std::move(closed));
}

void NullGameServices::SubmitScore(const std::string& leaderboardId, std::int64_t score, std::int64_t context,
                                   HookOwner owner, std::function<void(const ServiceResult&)> done) {
  (void)leaderboardId;
  (void)score;
  (void)context;
  FailLater(std::move(owner), std::move(done));
}

void NullGameServices::SaveGame(const std::string& name, const std::string& bytes, HookOwner owner,
                                std::function<void(const ServiceResult&)> done) {
  (void)name;
  (void)bytes;
  FailLater(std::move(owner), std::move(done));
}

void NullGameServices::FetchSavedGames(
    HookOwner owner, std::function<void(const ServiceResult&, const std::vector<SavedGameInfo>&)> done) {
  // The caller gets an empty list along with the failure, so only the result tells this from a
  // player without saved games.
  FailLater(std::move(owner), [done = std::move(done)](const ServiceResult& result) { done(result, {}); });
}

void NullGameServices::LoadSavedGame(const SavedGameInfo& game, HookOwner owner,
                                     std::function<void(const ServiceResult&, const std::string& bytes)> done) {
  (void)game;
  // The bytes are empty too, and must not be taken for a saved game's content.
  FailLater(std::move(owner), [done = std::move(done)](const ServiceResult& result) { done(result, {}); });
}

void NullGameServices::Poll() {
  std::vector<Reply<const ServiceResult&>> failing;
  // A callback may retry at once, which adds to failing_; the swap keeps this loop's list
  // unchanged and puts the retry off to the next poll, so endless retries cannot hold up a frame.
  failing.swap(failing_);
  // One result serves all replies, which receive it by reference; it lasts only until this poll
  // ends, so a callback that needs it later must copy it.
  const ServiceResult result{.success = false, .message = NO_SERVICE};
  for (const auto& done : failing) done(result);
}

}  // namespace engine
