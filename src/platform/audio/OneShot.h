#pragma once

#include <cstdint>

#include "platform/audio/SoundClip.h"

namespace engine {

// One fire-and-forget playback on a source. Times are on the runtime's real-time clock.
struct OneShot {
  std::uint64_t id = 0;  // unique within its source, in the order played
  SoundClip clip;
  float volume = 1;      // scales the source's volume
  float pitch = 1;       // the source's pitch when it was played
  double startTime = 0;
  double endTime = 0;    // startTime + clip length / pitch

  bool operator==(const OneShot&) const = default;
};

}  // namespace engine
