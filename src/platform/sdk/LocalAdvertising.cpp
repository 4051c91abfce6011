/*
 * Plays simulated rewarded videos, with Poll as the motor. Placements count down to ready in a
 * map, Show turns a ready one into the playing video with its overlay, and End removes both and
 * starts the next load. Calls that have something to tell put events into a pending list, which
 * Poll empties at its end. Attach must come before Show, because the runtime supplies the clock
 * and the speed to pause.
 */
#include "platform/sdk/LocalAdvertising.h"

#include <algorithm>
#include <stdexcept>

#include "platform/loop/Runtime.h"

namespace engine {
namespace {

// Frame durations summed in floating point land a hair either side of a whole countdown.
constexpr double COUNTDOWN_TOLERANCE = 1e-6;

}  // namespace

void LocalAdvertising::Attach(Runtime& runtime) { runtime_ = &runtime; }

Runtime& LocalAdvertising::AttachedRuntime() const {
  if (!runtime_) throw std::logic_error("the local advertising provider was not attached to a runtime");
  return *runtime_;
}

void LocalAdvertising::Initialize(const std::string& gameId, bool testMode) {
  if (initialized_) return;  // later calls change nothing, as with the service
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
  placements_.try_emplace(REWARDED_PLACEMENT);
  // Restarts placements asked about earlier as well; their loads have stood still, since Poll
  // counts them down only once initialised.
  for (const auto& [placementId, placement] : placements_) StartLoading(placementId);
}

// Overwrites whatever the placement held, so a video that was ready is lost and the count begins
// again.
void LocalAdvertising::StartLoading(const std::string& placementId) const {
  placements_[placementId] = {false, loadPolls_};
}

void LocalAdvertising::AddListener(HookOwner owner, AdvertisingListener& listener) {
  listeners_.Add(std::move(owner), listener);
}

void LocalAdvertising::RemoveListener(const void* owner) { listeners_.Remove(owner); }

bool LocalAdvertising::IsReady(const std::string& placementId) const {
  const auto it = placements_.find(placementId);
  if (it == placements_.end()) {
    StartLoading(placementId);
    return false;
  }
  return it->second.ready;
}

void LocalAdvertising::SetNeverReady(const std::string& placementId, bool neverReady) {
  if (neverReady) {
    neverReady_.insert(placementId);
  } else {
    neverReady_.erase(placementId);
  }
  StartLoading(placementId);
}

void LocalAdvertising::Show(const std::string& placementId) {
  Runtime& runtime = AttachedRuntime();
  // Tested before the other conditions, so a planned failure is used up even by a show that would
  // have been refused anyway.
  if (nextShowFailure_) {
    const std::string message = std::move(*nextShowFailure_);
    nextShowFailure_.reset();
    Refuse(placementId, message);
    return;
  }
  if (!initialized_) {
    Refuse(placementId, "Advertising is not initialized");
    return;
  }
  if (playing_) {
    Refuse(placementId, "A video is already showing");
    return;
  }
  if (!IsReady(placementId)) {
    Refuse(placementId, "Placement " + placementId + " is not ready");
    return;
  }
  placements_[placementId].ready = false;  // this video is used up
  // The speed must be noted before it is set to 0; the other way round, End would restore 0 and
  // leave the game paused.
  playing_ = Playing{placementId, runtime.Time().realTime, runtime.Time().speed};
  runtime.SetSpeed(0);
  overlay_ = std::make_unique<AdvertisingOverlay>(runtime, [this] { Close(); });
  // Fills in the countdown and the button's state at once instead of leaving them unset until the
  // next poll.
  overlay_->Refresh(videoSeconds_, closeOfferedAfter_ <= 0);
  pending_.push_back([placementId](AdvertisingListener& listener) { listener.OnAdsStarted(placementId); });
}

void LocalAdvertising::Refuse(const std::string& placementId, const std::string& message) {
  pending_.push_back([message](AdvertisingListener& listener) { listener.OnAdsError(message); });
  pending_.push_back([placementId](AdvertisingListener& listener) {
    listener.OnAdsFinished(placementId, ShowResult::FAILED);
  });
}

// Reads playing_ unchecked, so callers must make sure that a video is on.
double LocalAdvertising::Elapsed() const { return AttachedRuntime().Time().realTime - playing_->startedAt; }

std::optional<LocalAdvertising::Video> LocalAdvertising::ShowingVideo() const {
  if (!playing_) return std::nullopt;
  const double elapsed = Elapsed();
  return Video{playing_->placementId, std::max(0.0, videoSeconds_ - elapsed), elapsed >= closeOfferedAfter_};
}

bool LocalAdvertising::Close() {
  const std::optional<Video> video = ShowingVideo();
  if (!video || !video->closeOffered) return false;
  End(ShowResult::SKIPPED);
  return true;
}

// Expects a video to be playing. Its data is moved out first, because the speed and the placement
// id are still needed after playing_ is cleared.
void LocalAdvertising::End(ShowResult result) {
  const Playing ended = std::move(*playing_);
  playing_.reset();
  overlay_.reset();
  AttachedRuntime().SetSpeed(ended.pausedSpeed);
  StartLoading(ended.placementId);
  pending_.push_back([placementId = ended.placementId, result](AdvertisingListener& listener) {
    listener.OnAdsFinished(placementId, result);
  });
}

void LocalAdvertising::Poll() {
  if (initialized_) {
    for (auto& [placementId, placement] : placements_) {
      // The playing placement is not ready and its count has run out, so without this test it
      // would become ready in the middle of its own video.
      const bool playing = playing_ && playing_->placementId == placementId;
      if (placement.ready || playing || neverReady_.contains(placementId)) continue;
      // With the default of 3 the count goes 2, 1, 0 and the third poll makes the placement ready.
      if (--placement.pollsLeft <= 0) {
        placement.ready = true;
        pending_.push_back([id = placementId](AdvertisingListener& listener) { listener.OnAdsReady(id); });
      }
    }
  }
  if (playing_) {
    // The tolerance lets an elapsed time of 4.9999995 end a 5 second video now instead of one
    // frame later.
    if (Elapsed() >= videoSeconds_ - COUNTDOWN_TOLERANCE) {
      End(ShowResult::FINISHED);
    } else {
      const Video video = *ShowingVideo();
      overlay_->Refresh(video.secondsLeft, video.closeOffered);
    }
  }
  // A listener may show another video or register others; what that raises waits for the next poll.
  std::vector<Event> events;
  events.swap(pending_);
  for (const Event& event : events) listeners_.Deliver(event);
}

}  // namespace engine
