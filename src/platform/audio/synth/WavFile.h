#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/synth/PcmClip.h"

namespace engine {

// A clip as the bytes of a RIFF/WAVE file (16-bit PCM, one channel), for listening and for checking
// with outside tools.
struct WavFile {
  static std::vector<std::uint8_t> Encode(const PcmClip& clip);
  // The samples of a file in that same format (16-bit PCM, one channel, SAMPLE_RATE); nullopt for
  // anything else or a file cut short.
  static std::optional<PcmClip> Decode(std::string_view bytes);
  // The samples of such a file where they lie in `bytes`, uncopied; nullopt as for Decode, or when they
  // do not lie at an address a sample may be read from.
  static std::optional<std::span<const std::int16_t>> Samples(std::string_view bytes);
};

}  // namespace engine
