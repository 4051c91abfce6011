#include "platform/services/NullAnalytics.h"

#include <utility>

namespace engine {

void NullAnalytics::Initialize(std::function<void()> initComplete, std::function<void(bool gameShown)> hideGame) {
  (void)hideGame;
  initComplete_ = std::move(initComplete);
}

void NullAnalytics::LogEvent(const std::string& name, std::optional<double> valueToSum,
                             const std::map<std::string, std::string>& parameters) {
  (void)name;
  (void)valueToSum;
  (void)parameters;
}

void NullAnalytics::Poll() {
  if (auto done = std::exchange(initComplete_, nullptr)) done();
}

}  // namespace engine
