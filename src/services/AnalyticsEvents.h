#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace brinewick {

// Starts the analytics SDK and reports app activations, won levels and the finished tutorial. Events
// raised while the SDK is not initialised are dropped, not queued.
class AnalyticsEvents : public engine::Component {
 public:
  // Through the running runtime's analytics SDK.
  static void LogLevelCompleted(int levelNum);
  static void LogTutorialCompleted();

 protected:
  void Created() override;

 private:
  static void LogProgress(const char* event, const char* contentId, const std::string& description);
};

}  // namespace brinewick
