#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/LocalGameServices.h"

namespace engine {

// The runtime with no window: the caller chooses every frame's duration, the taps, the keys and the
// random draws.
class HeadlessRuntime : public Runtime {
 public:
  struct Options {
    std::uint64_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Where the persistent data and cache folders live. Unset: a fresh temporary folder, removed with
    // the runtime. Two runtimes over the same root see each other's files (a restart).
    std::optional<std::filesystem::path> dataRoot;
    // Offline runtimes have the null HTTP client: every request fails as with no network (simulator,
    // soak runs).
    bool online = true;
  };

  HeadlessRuntime() : HeadlessRuntime(Options{}) {}
  explicit HeadlessRuntime(Options options);
  ~HeadlessRuntime() override;

  void StepFrames(int frames, float seconds);
  // Steps frames of `frameSeconds` until `totalSeconds` of real time have passed (the last one shorter).
  void StepSeconds(float totalSeconds, float frameSeconds);
  // A tap at screen pixels (origin bottom left), seen in the next frame.
  void Tap(float x, float y) { GetInput().QueueTap(x, y); }
  void PressKey(Key key) { GetInput().QueueKey(key); }
  void ScriptRandom(const std::vector<double>& draws) { GetRandom().Script(draws); }
  const LogRing& LogLines() const { return Log::Lines(); }
  LocalGameServices& LocalServices() { return static_cast<LocalGameServices&>(GetServices().Games()); }
  LocalAdvertising& LocalAds() { return static_cast<LocalAdvertising&>(GetServices().Ads()); }
  JsonLinesAnalytics& LocalAnalytics() { return static_cast<JsonLinesAnalytics&>(GetServices().Tracking()); }

 private:
  HeadlessRuntime(const Options& options, const std::filesystem::path& root, bool ownsRoot);
  std::optional<std::filesystem::path> ownedRoot_;
};

}  // namespace engine
