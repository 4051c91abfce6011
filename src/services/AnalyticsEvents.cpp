/*
 * Brings up the analytics SDK when the component is created and turns game milestones into SDK
 * events. The milestone calls are static and share one helper, so they need a current runtime but
 * no live component.
 */
#include "services/AnalyticsEvents.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/services/AnalyticsNames.h"

namespace brinewick {

using engine::AnalyticsNames;

void AnalyticsEvents::Created() {
  engine::Runtime& runtime = GetRuntime();
  engine::Analytics& analytics = runtime.GetServices().Tracking();
  // When the SDK is already up, only the activation is reported and no callbacks are passed again.
  if (analytics.IsInitialized()) {
    analytics.ActivateApp();
    return;
  }
  // The callbacks reach only the runtime and its SDK, and keep working after this component has gone
  // (a scene load): they belong to the services record.
  analytics.Initialize(
      runtime.GetServices().AsOwner(),
      [&analytics] {
        if (analytics.IsInitialized()) {
          analytics.ActivateApp();
        } else {
          engine::Log::Info("Couldn't initialize");
        }
      },
      [&runtime](bool gameShown) { runtime.SetSpeed(gameShown ? 1.0f : 0.0f); });
}

void AnalyticsEvents::LogLevelCompleted(int levelNum) {
  // Level 3 sends "Il livello 3 è stato completato"; the content id is the same for each level, so
  // only the description tells them apart.
  LogProgress(AnalyticsNames::LEVEL_ACHIEVED, "LevelCompleted",
              "Il livello " + std::to_string(levelNum) + " è stato completato");
}

void AnalyticsEvents::LogTutorialCompleted() {
  LogProgress(AnalyticsNames::TUTORIAL_COMPLETION, "Tutorial", "Il tutorial è stato completato");
}

void AnalyticsEvents::LogProgress(const char* event, const char* contentId, const std::string& description) {
  engine::Analytics& analytics = engine::Runtime::Current().GetServices().Tracking();
  if (!analytics.IsInitialized()) return;
  analytics.LogEvent(event, std::nullopt,
                     {{AnalyticsNames::CONTENT_ID, contentId},
                      {AnalyticsNames::DESCRIPTION, description},
                      {AnalyticsNames::SUCCESS, "1"}});
}

}  // namespace brinewick
