/*
 * Fetches a clip's samples from a folder of baked WAV files, falling back to synthesis. The
 * constructor reads the folder's stamp once and settles whether its files may be used; Read then
 * returns nothing for a folder with another stamp or a file it can't read, and Load turns that
 * into a synthesized clip if a recipe exists.
 */
#include "platform/audio/synth/ClipBank.h"

#include <cstdio>
#include <string>

#include "platform/audio/synth/ClipSynthesizer.h"
#include "platform/audio/synth/WavFile.h"
#include "platform/log/Log.h"

namespace engine {

ClipBank::ClipBank(std::filesystem::path folder) : folder_(std::move(folder)) {
  // The list's first line names the synthesizer that baked the folder.
  std::FILE* list = std::fopen(ListOf(folder_).c_str(), "rb");
  // current_ stays false, so a folder without its list counts as unbaked even if it holds WAV
  // files.
  if (!list) return;
  char line[64] = {};
  const bool read = std::fgets(line, sizeof line, list) != nullptr;
  std::fclose(list);
  std::string stamp = read ? line : "";
  while (!stamp.empty() && (stamp.back() == '\n' || stamp.back() == '\r')) stamp.pop_back();
  current_ = stamp == Stamp();
}

std::filesystem::path ClipBank::ListOf(const std::filesystem::path& folder) { return folder / "clips.txt"; }

std::string ClipBank::Stamp() { return "synthesizer " + std::to_string(ClipSynthesizer::VERSION); }

std::filesystem::path ClipBank::FileOf(const std::filesystem::path& folder, const SoundClip& clip) {
  return folder / (clip.name + ".wav");
}

std::optional<PcmClip> ClipBank::Read(const SoundClip& clip) const {
  if (!current_) return std::nullopt;
  // C streams, not FileIo: this runs on the preloading thread, where nothing may log.
  std::FILE* file = std::fopen(FileOf(folder_, clip).c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[16 * 1024];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
  // fread returns 0 both at the end and on an error, so this check keeps a partly read file from
  // being decoded.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  std::optional<PcmClip> pcm = WavFile::Decode(bytes);
  // Looping comes from the recipe table, so a baked clip without a recipe does not loop.
  if (pcm) pcm->loops = ClipSynthesizer::Loops(clip.name);
  return pcm;
}

std::optional<PcmClip> ClipBank::Load(const SoundClip& clip) const {
  if (std::optional<PcmClip> pcm = Read(clip)) return pcm;
  if (!ClipSynthesizer::Knows(clip.name)) return std::nullopt;
  Log::Info("the sound \"" + clip.name + "\" was not baked into " + folder_.string() + ": synthesizing it");
  return ClipSynthesizer::Synthesize(clip);
}

}  // namespace engine
