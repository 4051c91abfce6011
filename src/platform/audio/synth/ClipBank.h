#pragma once

#include <filesystem>
#include <optional>

#include "platform/audio/SoundClip.h"
#include "platform/audio/synth/PcmClip.h"

namespace engine {

// The game's clips as the build made them (tools/clip-baker: FOLDER/<name>.wav, 16-bit mono), read
// when first wanted instead of synthesized at every start. A clip whose file is missing or unreadable
// (a build that skipped the baking) is synthesized after all, with a line in the log.
class ClipBank {
 public:
  explicit ClipBank(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The baked clip, or its synthesis (logged); nothing for a clip that is neither baked nor has a recipe.
  std::optional<PcmClip> Load(const SoundClip& clip) const;
  // The baked clip only; safe on any thread (it logs nothing).
  std::optional<PcmClip> Read(const SoundClip& clip) const;
  static std::filesystem::path FileOf(const std::filesystem::path& folder, const SoundClip& clip);

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
