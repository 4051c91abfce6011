#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/audio/synth/PcmClip.h"
#include "platform/files/MappedFile.h"

namespace engine {

// One clip's samples for the speakers, held once: a baked file's pages mapped in place (only the pages
// played become resident, and they are the file's, not the heap's), or a synthesized clip in memory.
// Moving keeps the samples where they are.
class ClipSamples {
 public:
  explicit ClipSamples(PcmClip clip) : pcm_(std::move(clip)), samples_(pcm_.samples) {}
  // The samples of a wave file in the format WavFile reads; nothing for any other file or none.
  static std::optional<ClipSamples> Map(const std::filesystem::path& file);

  std::span<const std::int16_t> Samples() const { return samples_; }

 private:
  ClipSamples(MappedFile file, std::span<const std::int16_t> samples) : file_(std::move(file)), samples_(samples) {}

  MappedFile file_;
  PcmClip pcm_;
  std::span<const std::int16_t> samples_;  // in file_ or pcm_
};

}  // namespace engine
