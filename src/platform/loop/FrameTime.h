#pragma once

#include <cstdint>

namespace engine {

// The clock of the frame loop. Game time is scaled and clamped; real time is neither.
struct FrameTime {
  static constexpr float MAX_DELTA = 1.0f / 3.0f;

  float seconds = 0;       // this frame's game seconds: raw × speed, at most MAX_DELTA
  float realSeconds = 0;   // this frame's raw seconds
  double time = 0;         // game seconds since start
  double realTime = 0;     // real seconds since start
  float speed = 1;         // game time per real time (0 freezes the game)
  std::uint64_t index = 0; // frames begun so far; the current frame's number while one runs
};

}  // namespace engine
