#pragma once

#include <cstdint>

namespace engine {

// The clock of the frame loop. Game time is scaled and clamped; real time is neither.
struct FrameTime {
  static constexpr float MAX_DELTA = 1.0f / 3.0f;

  float deltaTime = 0;          // this frame's game seconds: raw × timeScale, at most MAX_DELTA
  float unscaledDeltaTime = 0;  // this frame's raw seconds
  double time = 0;              // game seconds since start
  double realTime = 0;          // real seconds since start
  float timeScale = 1;
  std::uint64_t frameCount = 0;  // frames begun so far; the current frame's number while one runs
};

}  // namespace engine
