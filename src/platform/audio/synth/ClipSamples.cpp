#include "platform/audio/synth/ClipSamples.h"

#include "platform/audio/synth/WavFile.h"

namespace engine {

std::optional<ClipSamples> ClipSamples::Map(const std::filesystem::path& file) {
  MappedFile mapped(file);
  const std::optional<std::span<const std::int16_t>> samples = WavFile::Samples(mapped.Bytes());
  if (!samples) return std::nullopt;
  return ClipSamples(std::move(mapped), *samples);
}

}  // namespace engine
