#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "audio/SoundClips.h"
#include "platform/audio/AudioMirror.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/audio/synth/ClipSynthesizer.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"

// Making the menu music, which the desktop game does once, on the first frame it plays.
static void BM_SynthesizeMenuMusic(benchmark::State& state) {
  const engine::ClipSynthesizer synthesizer = brinewick::SoundClips::Synthesizer();
  for (auto _ : state) benchmark::DoNotOptimize(synthesizer.Synthesize(brinewick::SoundClips::MenuMusic()));
}
BENCHMARK(BM_SynthesizeMenuMusic)->Unit(benchmark::kMillisecond);

// Making all ten effects.
static void BM_SynthesizeEffects(benchmark::State& state) {
  const engine::ClipSynthesizer synthesizer = brinewick::SoundClips::Synthesizer();
  for (auto _ : state) {
    for (const engine::SoundClip& clip : brinewick::SoundClips::Effects()) {
      benchmark::DoNotOptimize(synthesizer.Synthesize(clip));
    }
  }
}
BENCHMARK(BM_SynthesizeEffects)->Unit(benchmark::kMillisecond);

namespace {

struct NullVoices : engine::VoiceOutput {
  void Start(std::size_t, const engine::SoundClip&, const engine::VoiceSettings&, double) override {}
  void Change(std::size_t, const engine::VoiceSettings&) override {}
  void Stop(std::size_t) override {}
};

}  // namespace

// A bare runtime frame with its sound mirrored: music, a busy effects source and a scene's worth of idle
// sources.
static void BM_MirrorFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::HeadlessRuntime runtime({.online = false});
  NullVoices voices;
  engine::AudioMirror mirror(voices);
  auto& music = runtime.CreateObject("music").AddComponent<engine::SoundSource>();
  music.SetClip(brinewick::SoundClips::MenuMusic());
  music.SetLoop(true);
  music.Play();
  auto& effects = runtime.CreateObject("effects").AddComponent<engine::SoundSource>();
  for (int i = 0; i < 30; ++i) runtime.CreateObject("idle").AddComponent<engine::SoundSource>();
  const auto clips = brinewick::SoundClips::Effects();
  std::size_t next = 0;
  for (auto _ : state) {
    effects.PlayOverlapping(clips[next++ % clips.size()]);
    runtime.Step(1.0f / 60);
    mirror.Sync(runtime);
  }
}
BENCHMARK(BM_MirrorFrame);

// One device buffer (1024 frames, 23 ms of sound) mixed from all 16 voices busy, at several pitches, the
// loops among them: what the desktop's audio thread does about 43 times a second.
static void BM_MixBuffer(benchmark::State& state) {
  const engine::PcmClip music = *brinewick::SoundClips::Synthesizer().Synthesize(brinewick::SoundClips::MenuMusic());
  engine::VoiceMixer mixer(engine::AudioMirror::DEFAULT_VOICE_COUNT);
  for (std::size_t voice = 0; voice < engine::AudioMirror::DEFAULT_VOICE_COUNT; ++voice) {
    mixer.Start(voice, music.samples,
                {.gain = 0.2f, .pitch = 0.5f + 0.1f * static_cast<float>(voice), .loop = true},
                static_cast<double>(voice));
  }
  std::vector<std::int16_t> buffer(1024);
  for (auto _ : state) {
    mixer.Mix(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_MixBuffer)->Unit(benchmark::kMicrosecond);
