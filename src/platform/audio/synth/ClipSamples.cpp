#include "platform/audio/synth/ClipSamples.h"

#include <sys/mman.h>

#include "platform/audio/synth/WavFile.h"

namespace engine {

std::optional<ClipSamples> ClipSamples::Map(const std::filesystem::path& file) {
  MappedFile mapped(file);
  const std::optional<std::span<const std::int16_t>> samples = WavFile::Samples(mapped.Bytes());
  if (!samples) return std::nullopt;
  // Reading the header made the kernel map as much of the file as it caches in one piece (up to 2 MB):
  // dropped from the mapping again (the page cache keeps it), only the pages played come back.
  madvise(const_cast<char*>(mapped.Bytes().data()), mapped.Bytes().size(), MADV_DONTNEED);
  return ClipSamples(std::move(mapped), *samples);
}

}  // namespace engine
