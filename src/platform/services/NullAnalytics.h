#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/Reply.h"
#include "platform/services/Analytics.h"

namespace engine {

// Analytics where there is none: initialisation ends on the next poll without succeeding, and events
// are dropped.
class NullAnalytics : public Analytics {
 public:
  bool IsInitialized() const override { return false; }
  void Initialize(HookOwner owner, std::function<void()> initComplete,
                  std::function<void(bool gameShown)> hideGame) override;
  void ActivateApp() override {}
  void LogEvent(const std::string& name, std::optional<double> valueToSum,
                const std::map<std::string, std::string>& parameters) override;
  void Poll() override;

 private:
  Reply<> initComplete_;
};

}  // namespace engine
