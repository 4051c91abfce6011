#include "platform/audio/synth/WavFile.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace engine {

namespace {

constexpr std::size_t HEADER_BYTES = 44;

// Writes little-endian values and four-letter tags into a buffer sized for the whole file.
class Filler {
 public:
  explicit Filler(std::uint8_t* at) : at_(at) {}

  void Put(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) *at_++ = static_cast<std::uint8_t>(value >> (8 * i));
  }
  void PutTag(std::string_view tag) { at_ = std::copy(tag.begin(), tag.end(), at_); }

 private:
  std::uint8_t* at_;
};

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const PcmClip& clip) {
  constexpr std::uint32_t CHANNELS = 1;
  constexpr std::uint32_t BYTES_PER_SAMPLE = 2;
  const auto dataSize = static_cast<std::uint32_t>(clip.samples.size() * BYTES_PER_SAMPLE);

  std::vector<std::uint8_t> bytes(HEADER_BYTES + dataSize);
  Filler out(bytes.data());
  out.PutTag("RIFF");
  out.Put(HEADER_BYTES - 8 + dataSize, 4);
  out.PutTag("WAVE");
  out.PutTag("fmt ");
  out.Put(16, 4);
  out.Put(1, 2);  // integer PCM
  out.Put(CHANNELS, 2);
  out.Put(PcmClip::SAMPLE_RATE, 4);
  out.Put(PcmClip::SAMPLE_RATE * CHANNELS * BYTES_PER_SAMPLE, 4);
  out.Put(CHANNELS * BYTES_PER_SAMPLE, 2);
  out.Put(8 * BYTES_PER_SAMPLE, 2);
  out.PutTag("data");
  out.Put(dataSize, 4);
  for (std::int16_t sample : clip.samples) out.Put(static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace engine
