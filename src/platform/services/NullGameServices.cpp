#include "platform/services/NullGameServices.h"

namespace engine {

void NullGameServices::FailLater(std::function<void(const ServiceResult&)> done) {
  if (done) failing_.push_back(std::move(done));
}

void NullGameServices::SignIn(std::function<void(const ServiceResult&)> done) { FailLater(std::move(done)); }

void NullGameServices::IncrementAchievement(const std::string& id, int steps) {
  (void)id;
  (void)steps;
}

void NullGameServices::RequestAchievementsView(std::function<void(const ServiceResult&, ViewRequest)> done) {
  FailLater([done = std::move(done)](const ServiceResult& result) { done(result, nullptr); });
}

void NullGameServices::ShowLeaderboardsView(std::function<void(const ServiceResult&)> closed) {
  FailLater(std::move(closed));
}

void NullGameServices::SubmitScore(const std::string& leaderboardId, std::int64_t score, std::int64_t context,
                                   std::function<void(const ServiceResult&)> done) {
  (void)leaderboardId;
  (void)score;
  (void)context;
  FailLater(std::move(done));
}

void NullGameServices::SaveGame(const std::string& name, const std::string& bytes,
                                std::function<void(const ServiceResult&)> done) {
  (void)name;
  (void)bytes;
  FailLater(std::move(done));
}

void NullGameServices::FetchSavedGames(
    std::function<void(const ServiceResult&, const std::vector<SavedGameInfo>&)> done) {
  FailLater([done = std::move(done)](const ServiceResult& result) { done(result, {}); });
}

void NullGameServices::LoadSavedGame(const SavedGameInfo& game,
                                     std::function<void(const ServiceResult&, const std::string& bytes)> done) {
  (void)game;
  FailLater([done = std::move(done)](const ServiceResult& result) { done(result, {}); });
}

void NullGameServices::Poll() {
  std::vector<std::function<void(const ServiceResult&)>> failing;
  failing.swap(failing_);
  const ServiceResult result{.success = false, .message = NO_SERVICE};
  for (const auto& done : failing) done(result);
}

}  // namespace engine
