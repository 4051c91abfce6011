#include "platform/audio/synth/ClipBank.h"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/audio/synth/ClipSynthesizer.h"
#include "platform/audio/synth/WavFile.h"
#include "platform/log/Log.h"

namespace engine {

ClipBank::ClipBank(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::ifstream list(ListOf(folder_));
  std::string stamp;
  current_ = std::getline(list, stamp) && stamp == Stamp();
}

std::filesystem::path ClipBank::ListOf(const std::filesystem::path& folder) { return folder / "clips.txt"; }

std::string ClipBank::Stamp() { return "synthesizer " + std::to_string(ClipSynthesizer::VERSION); }

std::filesystem::path ClipBank::FileOf(const std::filesystem::path& folder, const SoundClip& clip) {
  return folder / (clip.name + ".wav");
}

std::optional<PcmClip> ClipBank::Read(const SoundClip& clip) const {
  if (!current_) return std::nullopt;
  std::ifstream in(FileOf(folder_, clip), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::optional<PcmClip> pcm = WavFile::Decode(bytes);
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
