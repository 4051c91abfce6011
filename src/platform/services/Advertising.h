#pragma once

#include <memory>
#include <string>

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

// Rewarded video placements. Listeners are held weakly: a destroyed listener is never called.
class Advertising {
 public:
  virtual ~Advertising() = default;

  // The runtime the provider serves, given once when the runtime is made (its video is drawn there).
  virtual void Attach(Runtime& runtime) = 0;

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual void AddListener(std::weak_ptr<AdvertisingListener> listener) = 0;
  virtual void RemoveListener(const AdvertisingListener* listener) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  // Takes over the screen until the video ends; the result comes through OnAdsFinished.
  virtual void Show(const std::string& placementId) = 0;

  // Delivers pending events; the runtime calls it once per frame, before input.
  virtual void Poll() = 0;
};

}  // namespace engine
