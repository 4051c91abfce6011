#include "platform/audio/synth/WavFile.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The samples are read in place as the host's own 16-bit integers.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr std::size_t HEADER_BYTES = 44;

// Writes little-endian values and four-letter tags into a buffer sized for the whole file.
class Filler {
 public:
  explicit Filler(std::uint8_t* at) : at_(at) {}

  void Put(std::uint32_t value, int size) {
    // The lowest byte goes first: 44100 in four bytes becomes 44 AC 00 00 in hex.
    for (int i = 0; i < size; ++i) *at_++ = static_cast<std::uint8_t>(value >> (8 * i));
  }
  void PutTag(std::string_view tag) { at_ = std::copy(tag.begin(), tag.end(), at_); }

 private:
  std::uint8_t* at_;
};

std::uint32_t ReadValue(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // The step through unsigned char stops a byte of 0x80 or more from being sign-extended over the
  // higher bytes.
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// The bytes of the data chunk of a file in the one format read (16-bit PCM, one channel, SAMPLE_RATE).
std::optional<std::string_view> SampleBytes(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  bool format = false;
  // Chunks after the header: a tag, a size, the body padded to an even size.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view tag = bytes.substr(at, 4);
    const std::size_t size = ReadValue(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (size > bytes.size() - body) return std::nullopt;
    if (tag == "fmt ") {
      format = size >= 16 && ReadValue(bytes, body, 2) == 1 && ReadValue(bytes, body + 2, 2) == 1 &&
               ReadValue(bytes, body + 4, 4) == PcmClip::SAMPLE_RATE && ReadValue(bytes, body + 14, 2) == 16;
      if (!format) return std::nullopt;
    } else if (tag == "data") {
      if (!format) return std::nullopt;
      return bytes.substr(body, size - size % 2);
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PcmClip> WavFile::Decode(std::string_view bytes) {
  const std::optional<std::string_view> data = SampleBytes(bytes);
  if (!data) return std::nullopt;
  PcmClip clip;
  clip.samples.resize(data->size() / 2);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadValue(*data, 2 * i, 2)));
  }
  return clip;
}

std::optional<std::span<const std::int16_t>> WavFile::Samples(std::string_view bytes) {
  const std::optional<std::string_view> data = SampleBytes(bytes);
  // Chunks start at even offsets, so the samples of a file at an aligned address are aligned too.
  if (!data || reinterpret_cast<std::uintptr_t>(data->data()) % alignof(std::int16_t) != 0) return std::nullopt;
  return std::span(reinterpret_cast<const std::int16_t*>(data->data()), data->size() / 2);
}

std::vector<std::uint8_t> WavFile::Encode(const PcmClip& clip) {
  constexpr std::uint32_t CHANNELS = 1;
  constexpr std::uint32_t BYTES_PER_SAMPLE = 2;
  const auto dataSize = static_cast<std::uint32_t>(clip.samples.size() * BYTES_PER_SAMPLE);

  std::vector<std::uint8_t> bytes(HEADER_BYTES + dataSize);
  Filler out(bytes.data());
  out.PutTag("RIFF");
  // The RIFF size leaves out its own tag and size field: 100 samples give 36 + 200 = 236.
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
  // The cast keeps the bit pattern, so -2 is written as FE FF in hex.
  for (std::int16_t sample : clip.samples) out.Put(static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace engine
