#pragma once

#include <string>

#include "platform/scene/HookOwner.h"

namespace engine {

class Runtime;

enum class ShowResult { FAILED, SKIPPED, FINISHED };

// Receives the advertising SDK's events, on the main thread.
class AdvertisingListener {
 public:
  virtual ~AdvertisingListener() = default;
  virtual void OnAdsReady(const std::string& placementId) = 0;
  virtual void OnAdsError(const std::string& message) = 0;
  virtual void OnAdsStarted(const std::string& placementId) = 0;
  virtual void OnAdsFinished(const std::string& placementId, ShowResult result) = 0;
};

// Rewarded video placements. Each listener names its owner (usually the listening component itself) and
// is never called once that owner has gone.
class Advertising {
 public:
  virtual ~Advertising() = default;

  // The runtime the provider serves (its video is drawn there), given by the services record that holds it: when
  // the runtime is made, or as the provider is installed in a running one.
  virtual void Attach(Runtime& runtime) = 0;

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  // An owner is registered once; adding it again changes nothing.
  virtual void AddListener(HookOwner owner, AdvertisingListener& listener) = 0;
  // Ends the owner's listener before the owner goes.
  virtual void RemoveListener(const void* owner) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  // Takes over the screen until the video ends; the result comes through OnAdsFinished.
  virtual void Show(const std::string& placementId) = 0;

  // Delivers pending events; the runtime calls it once per frame, before input.
  virtual void Poll() = 0;
};

}  // namespace engine
