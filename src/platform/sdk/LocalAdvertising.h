#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/Advertising.h"
#include "platform/services/AdvertisingListeners.h"
#include "platform/sdk/AdvertisingOverlay.h"

namespace engine {

class Runtime;

// Rewarded videos played on this machine.
//
// Loading: Initialize starts loading the "rewardedVideo" placement and every placement asked about (or
// shown) so far; a placement first asked about later starts then. A load takes `loadPolls` polls, after
// which the placement is ready (OnAdsReady). A shown placement loads its next video the same way once
// the video ends.
//
// The video: Show puts a full-screen overlay (AdvertisingOverlay) on the attached runtime's screen with
// a countdown of `videoSeconds` of real time; the close button is offered after `closeOfferedAfter`
// seconds. Closing it early is SKIPPED, watching the countdown out is FINISHED. While the video is on,
// the game behind it is paused: the runtime's time scale is 0 and gets back the value it had when the
// video started, and the overlay takes every tap.
//
// A show that cannot start (not initialised, not ready, already showing, or failed on purpose) reports
// OnAdsError with the reason and then OnAdsFinished with FAILED.
//
// Every event reaches the listeners through Poll, never from inside a call; a listener whose owner has
// gone hears nothing more.
class LocalAdvertising : public Advertising {
 public:
  static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";
  static constexpr int DEFAULT_LOAD_POLLS = 3;
  static constexpr double DEFAULT_VIDEO_SECONDS = 5;

  // What is on screen while a video plays; what the overlay shows.
  struct Video {
    std::string placementId;
    double secondsLeft = 0;
    bool closeOffered = false;
  };

  // The runtime the videos play in: its real-time clock runs the countdown, its time scale is paused,
  // the overlay is built in it. The backend that makes the runtime attaches it; Show needs it.
  void Attach(Runtime& runtime) override;

  void Initialize(const std::string& gameId, bool testMode) override;
  void AddListener(HookOwner owner, AdvertisingListener& listener) override;
  void RemoveListener(const void* owner) override;
  // Asking about a placement the provider has not seen starts loading it (once initialised).
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId) override;
  // Advances the loads and the countdown, then delivers the pending events in order.
  void Poll() override;

  bool IsInitialized() const { return initialized_; }
  const std::string& GameId() const { return gameId_; }
  bool TestMode() const { return testMode_; }

  // The video on screen, if any.
  std::optional<Video> ShowingVideo() const;
  // The player presses the close button: SKIPPED. Refused (false) when no video is on or the button is
  // not offered yet.
  bool Close();
  // The overlay's root object while a video is on.
  SceneObject* OverlayRoot() const { return overlay_ ? overlay_->Root() : nullptr; }

  // Test and tool controls.
  void SetLoadPolls(int polls) { loadPolls_ = polls < 1 ? 1 : polls; }
  void SetVideoSeconds(double seconds) { videoSeconds_ = seconds; }
  void SetCloseOfferedAfter(double seconds) { closeOfferedAfter_ = seconds; }
  // The next Show fails with `message` instead of playing.
  void FailNextShow(std::string message) { nextShowFailure_ = std::move(message); }
  // A blocked placement loses its video and never becomes ready until unblocked; then it loads afresh.
  void SetNeverReady(const std::string& placementId, bool neverReady);

 private:
  struct Placement {
    bool ready = false;
    int pollsLeft = 0;
  };
  struct Playing {
    std::string placementId;
    double startedAt = 0;
    float pausedSpeed = 1;
  };
  using Event = AdvertisingListeners::Event;

  void StartLoading(const std::string& placementId) const;
  void Refuse(const std::string& placementId, const std::string& message);
  void End(ShowResult result);
  double Elapsed() const;
  Runtime& AttachedRuntime() const;

  Runtime* runtime_ = nullptr;
  bool initialized_ = false;
  std::string gameId_;
  bool testMode_ = false;
  // Mutable: asking whether a placement is ready starts loading it, as a remote service would.
  mutable std::map<std::string, Placement> placements_;
  std::set<std::string> neverReady_;
  AdvertisingListeners listeners_;
  std::vector<Event> pending_;
  std::optional<Playing> playing_;
  std::unique_ptr<AdvertisingOverlay> overlay_;
  std::optional<std::string> nextShowFailure_;
  int loadPolls_ = DEFAULT_LOAD_POLLS;
  double videoSeconds_ = DEFAULT_VIDEO_SECONDS;
  double closeOfferedAfter_ = 0;
};

}  // namespace engine
