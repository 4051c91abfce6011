/*
 * Plays the runtime's sounds on an SDL device. The draw hook calls Mirror, and mirror_ drives this
 * object's Start, Change and Stop, which pass voices on to mixer_; SDL's audio thread pulls the
 * mixed samples through Fill. Clip samples are kept by name in clips_, which the worker thread
 * never touches: it returns its results through preload_, and CollectPreload stores them.
 */
#include "platform/backend/desktop/audio/SdlAudioOutput.h"

#include <span>

#include "platform/audio/synth/PcmClip.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput(std::filesystem::path clipFolder, ClipSynthesizer synthesizer, std::size_t voiceCount)
    : bank_(std::move(clipFolder), synthesizer), mixer_(voiceCount), mirror_(*this, voiceCount) {
  audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The clips' own format: SDL converts, should the card want another.
  SDL_AudioSpec wanted{};
  wanted.freq = PcmClip::SAMPLE_RATE;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = BUFFER_FRAMES;
  wanted.callback = &SdlAudioOutput::Fill;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  if (audioStarted_) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_ == 0) {
    // SDL_GetError is read before Close, whose SDL calls could change the message.
    Log::Error(std::string("No sound device could be opened (") + SDL_GetError() + "): the game plays silently");
    Close();
    return;
  }
  // SDL opens a device paused, so Fill is not called for sound until this line.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() { Close(); }

void SdlAudioOutput::SetPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SDLCALL SdlAudioOutput::Fill(void* output, Uint8* stream, int bytes) {
  // SDL counts in bytes and the mixer in samples: a buffer of 1024 mono frames is 2048 bytes, or
  // 1024 samples.
  static_cast<SdlAudioOutput*>(output)->mixer_.Mix(
      std::span(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

void SdlAudioOutput::Preload(std::vector<SoundClip> clips) {
  if (!HasDevice()) return;
  // Keeps an earlier preload's results, which replacing the future would throw away.
  CollectPreload();
  preload_ = std::async(std::launch::async, [this, clips = std::move(clips)] {
    Made made;
    for (const SoundClip& clip : clips) made.emplace_back(clip, bank_.Map(clip));
    return made;
  });
}

void SdlAudioOutput::CollectPreload() {
  if (!preload_.valid()) return;
  for (auto& [clip, samples] : preload_.get()) {
    // A name already present is left alone, since a voice may be playing its samples. Where Map
    // found nothing, bank_.Samples is asked here, on the calling thread.
    if (!clips_.contains(clip.name)) Keep(clip, samples ? std::move(samples) : bank_.Samples(clip));
  }
}

void SdlAudioOutput::Keep(const SoundClip& clip, std::optional<ClipSamples> samples) {
  if (!samples) Log::Error("No samples for the sound \"" + clip.name + "\": it stays silent");
  // An empty result is stored too, so a clip without samples is looked up and logged once.
  clips_.emplace(clip.name, std::move(samples));
}

void SdlAudioOutput::Close() {
  // The worker uses bank_, so it must finish before the members go. The resets below let the
  // destructor call Close again after a failed start.
  if (preload_.valid()) preload_.wait();
  // Closing waits for a callback under way: no voice is mixed after it.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
  audioStarted_ = false;
}

void SdlAudioOutput::Install(Runtime& runtime) {
  runtime.Hooks().draw.Add({this, lifetime_}, [this, &runtime] { Mirror(runtime); });
}

void SdlAudioOutput::Mirror(const Runtime& runtime) {
  if (HasDevice()) mirror_.Sync(runtime);
}

void SdlAudioOutput::Start(std::size_t voice, const SoundClip& clip, const VoiceSettings& settings, double offset) {
  if (const ClipSamples* samples = SamplesFor(clip)) {
    mixer_.Start(voice, samples->Samples(), settings, offset);
  } else {
    // Without samples the voice is stopped, or it would go on with its previous clip.
    mixer_.Stop(voice);
  }
}

void SdlAudioOutput::Change(std::size_t voice, const VoiceSettings& settings) { mixer_.Change(voice, settings); }

void SdlAudioOutput::Stop(std::size_t voice) { mixer_.Stop(voice); }

const ClipSamples* SdlAudioOutput::SamplesFor(const SoundClip& clip) {
  // Waits for the whole preload, even when this clip is not part of it.
  CollectPreload();
  auto found = clips_.find(clip.name);
  if (found == clips_.end()) {
    Keep(clip, bank_.Samples(clip));
    found = clips_.find(clip.name);
  }
  // The pointer stays valid because entries are not erased or replaced while the output lives.
  return found->second ? &*found->second : nullptr;
}

}  // namespace engine
