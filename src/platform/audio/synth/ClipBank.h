#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/audio/SoundClip.h"
#include "platform/audio/synth/ClipSamples.h"
#include "platform/audio/synth/ClipSynthesizer.h"
#include "platform/audio/synth/PcmClip.h"

namespace engine {

// A game's clips as the build made them (tools/clip-baker: FOLDER/<name>.wav, 16-bit mono, listed in
// FOLDER/clips.txt under the synthesizer's stamp), read when first wanted instead of synthesized at every
// start. A clip whose file is missing or unreadable (a build that skipped the baking), or a folder that
// an earlier synthesizer baked, is synthesized from the game's recipes after all, with a line in the log.
class ClipBank {
 public:
  ClipBank(std::filesystem::path folder, ClipSynthesizer synthesizer);

  // The baked clip's samples mapped from its file, uncopied; safe on any thread (it logs nothing).
  std::optional<ClipSamples> Map(const SoundClip& clip) const;
  // The baked clip mapped, or its synthesis (logged); nothing for a clip that is neither baked nor has a
  // recipe.
  std::optional<ClipSamples> Samples(const SoundClip& clip) const;
  static std::filesystem::path FileOf(const std::filesystem::path& folder, const SoundClip& clip);
  // The list of the baked clips, whose first line is the stamp of the synthesizer that made them.
  static std::filesystem::path ListOf(const std::filesystem::path& folder);

 private:
  // The recipe's clip, logged; nothing for a clip without one.
  std::optional<PcmClip> Synthesize(const SoundClip& clip) const;

  std::filesystem::path folder_;
  ClipSynthesizer synthesizer_;
  bool current_ = false;  // the folder was baked by this synthesizer
};

}  // namespace engine
