#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/synth/PcmClip.h"

namespace engine {

// A clip as the bytes of a RIFF/WAVE file (16-bit PCM, one channel), for listening and for checking
// with outside tools.
struct WavFile {
  static std::vector<std::uint8_t> Encode(const PcmClip& clip);
};

}  // namespace engine
