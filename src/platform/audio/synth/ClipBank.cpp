/*
 * Finds a clip's samples in a folder of baked wave files, or synthesizes them. The constructor
 * compares the folder's stamp with the synthesizer's once; Map declines every clip unless they
 * match, and Samples tries Map before Synthesize.
 */
#include "platform/audio/synth/ClipBank.h"

#include <cstdio>
#include <string>

#include "platform/log/Log.h"

namespace engine {

ClipBank::ClipBank(std::filesystem::path folder, ClipSynthesizer synthesizer)
    : folder_(std::move(folder)), synthesizer_(synthesizer) {
  // The list's first line names the synthesizer that baked the folder.
  std::FILE* list = std::fopen(ListOf(folder_).c_str(), "rb");
  // Without a list current_ stays false, so a folder that holds wave files but no list is not
  // used.
  if (!list) return;
  char line[64] = {};
  const bool read = std::fgets(line, sizeof line, list) != nullptr;
  std::fclose(list);
  std::string stamp = read ? line : "";
  while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == '\r')) stamp.pop_back();
  // An empty list gives an empty stamp, which never matches because the synthesizer's stamp always
  // starts with a word.
  current_ = stamp == synthesizer_.Stamp();
}

std::filesystem::path ClipBank::ListOf(const std::filesystem::path& folder) { return folder / "clips.txt"; }

std::filesystem::path ClipBank::FileOf(const std::filesystem::path& folder, const SoundClip& clip) {
  return folder / (clip.name + ".wav");
}

std::optional<ClipSamples> ClipBank::Map(const SoundClip& clip) const {
  if (!current_) return std::nullopt;
  return ClipSamples::Map(FileOf(folder_, clip));
}

std::optional<ClipSamples> ClipBank::Samples(const SoundClip& clip) const {
  if (std::optional<ClipSamples> mapped = Map(clip)) return mapped;
  if (std::optional<PcmClip> pcm = Synthesize(clip)) return ClipSamples(std::move(*pcm));
  return std::nullopt;
}

std::optional<PcmClip> ClipBank::Synthesize(const SoundClip& clip) const {
  // Tested before logging, so the log never announces a synthesis that cannot happen.
  if (!synthesizer_.Knows(clip.name)) return std::nullopt;
  Log::Info("the sound \"" + clip.name + "\" was not baked into " + folder_.string() + ": synthesizing it");
  return synthesizer_.Synthesize(clip);
}

}  // namespace engine
