#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/HookOwner.h"

namespace engine {

// An analytics SDK with standard app events.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual bool IsInitialized() const = 0;
  // `initComplete` runs when initialisation ends (it may have failed: ask IsInitialized); `hideGame`
  // reports whether the game is shown (false while the SDK's own screens cover it). Both end with `owner`.
  virtual void Initialize(HookOwner owner, std::function<void()> initComplete,
                          std::function<void(bool gameShown)> hideGame) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogEvent(const std::string& name, std::optional<double> valueToSum,
                        const std::map<std::string, std::string>& parameters) = 0;

  // Delivers pending callbacks; the runtime calls it once per frame, before input.
  virtual void Poll() = 0;
};

}  // namespace engine
