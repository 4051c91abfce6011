#include "platform/audio/synth/WavFile.h"

#include <string_view>

namespace engine {

namespace {

void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& bytes, std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(const PcmClip& clip) {
  constexpr std::uint32_t CHANNELS = 1;
  constexpr std::uint32_t BYTES_PER_SAMPLE = 2;
  const auto dataSize = static_cast<std::uint32_t>(clip.samples.size() * BYTES_PER_SAMPLE);

  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataSize);
  PutTag(bytes, "RIFF");
  Put(bytes, 36 + dataSize, 4);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put(bytes, 16, 4);
  Put(bytes, 1, 2);  // integer PCM
  Put(bytes, CHANNELS, 2);
  Put(bytes, PcmClip::SAMPLE_RATE, 4);
  Put(bytes, PcmClip::SAMPLE_RATE * CHANNELS * BYTES_PER_SAMPLE, 4);
  Put(bytes, CHANNELS * BYTES_PER_SAMPLE, 2);
  Put(bytes, 8 * BYTES_PER_SAMPLE, 2);
  PutTag(bytes, "data");
  Put(bytes, dataSize, 4);
  for (std::int16_t sample : clip.samples) Put(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace engine
