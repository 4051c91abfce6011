/*
 * Holds a single completion callback from Initialize until Poll runs it.
 */
#include "platform/services/NullAnalytics.h"

#include <utility>

namespace engine {

void NullAnalytics::Initialize(HookOwner owner, std::function<void()> initComplete,
                               std::function<void(bool gameShown)> hideGame) {
  (void)hideGame;
  // A second Initialize before the next poll replaces the first callback, which then never runs.
  initComplete_ = {std::move(owner), std::move(initComplete)};
}

void NullAnalytics::LogEvent(const std::string& name, std::optional<double> valueToSum,
                             const std::map<std::string, std::string>& parameters) {
  (void)name;
  (void)valueToSum;
  (void)parameters;
}

void NullAnalytics::Poll() {
  // Taken out before it runs, so it runs once and an Initialize made inside it is kept.
  std::exchange(initComplete_, {})();
}

}  // namespace engine
