// Makes the game's sound clips once, at build time: each clip SoundClips lists (the effects and the
// menu music) synthesized from its recipe into OUT_DIR/<name>.wav, then OUT_DIR/clips.txt naming them
// under the synthesizer's stamp.
// usage: clip-baker OUT_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "audio/SoundClips.h"
#include "platform/audio/synth/ClipBank.h"
#include "platform/audio/synth/ClipSynthesizer.h"
#include "platform/audio/synth/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: clip-baker OUT_DIR\n");
    return 1;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const engine::ClipSynthesizer synthesizer = brinewick::SoundClips::Synthesizer();
  const std::filesystem::path listPath = engine::ClipBank::ListOf(folder);
  std::ofstream list(listPath.string() + ".part");
  list << synthesizer.Stamp() << "\n";
  for (const engine::ClipRecipe& recipe : synthesizer.Recipes()) {
    const engine::SoundClip clip = recipe.Clip();
    const std::optional<engine::PcmClip> pcm = synthesizer.Synthesize(clip);
    const std::vector<std::uint8_t> bytes = engine::WavFile::Encode(*pcm);
    std::ofstream out(engine::ClipBank::FileOf(folder, clip), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "clip-baker: cannot write the sound \"%s\"\n", clip.name.c_str());
      return 1;
    }
    list << clip.name << "\n";
  }
  list.close();
  std::filesystem::rename(listPath.string() + ".part", listPath);
  return 0;
}
