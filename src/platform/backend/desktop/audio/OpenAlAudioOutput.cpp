/*
 * Plays the runtime's sound sources on an OpenAL device by driving a fixed pool of AL sources, one
 * per voice. The draw hook calls Mirror each frame, and the AudioMirror, built over this object as
 * its VoiceOutput, works through Start, Change and Stop by voice index. Samples become AL buffers
 * cached by clip name, either from a preload batch read on a worker thread or on first use. A
 * failure while opening leaves the context null, which turns Preload and Mirror into no-ops.
 */
#include "platform/backend/desktop/audio/OpenAlAudioOutput.h"

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"

namespace engine {

OpenAlAudioOutput::OpenAlAudioOutput(std::filesystem::path clipFolder, std::size_t voiceCount)
    : bank_(std::move(clipFolder)), mirror_(*this, voiceCount) {
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    Log::Error("No sound device could be opened: the game plays silently");
    return;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    Log::Error("The sound device would not start: the game plays silently");
    Close();
    return;
  }
  // One AL source is made per voice, so a voice index is also an index into sources_.
  sources_.resize(voiceCount);
  alGenSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  if (alGetError() != AL_NO_ERROR) {
    Log::Error("The sound device has no room for " + std::to_string(voiceCount) + " voices: the game plays silently");
    // Emptied before Close so that it does not delete source names that were never generated.
    sources_.clear();
    Close();
    return;
  }
  // A flat game: every voice sounds at the listener, untouched by distance.
  for (ALuint source : sources_) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
  }
}

OpenAlAudioOutput::~OpenAlAudioOutput() { Close(); }

// The worker only reads samples; the AL buffers are made later, in CollectPreload, on the thread
// that calls it. A second call first waits for the earlier batch, as preload_ holds just one.
void OpenAlAudioOutput::Preload(std::vector<SoundClip> clips) {
  if (!HasDevice()) return;
  CollectPreload();
  preload_ = std::async(std::launch::async, [this, clips = std::move(clips)] {
    Made made;
    for (const SoundClip& clip : clips) made.emplace_back(clip, bank_.Read(clip));
    return made;
  });
}

// get() leaves the future invalid, so a batch is taken once and later calls return at once. A clip
// that the worker could not read gets a second try through Load.
void OpenAlAudioOutput::CollectPreload() {
  if (!preload_.valid()) return;
  for (const auto& [clip, pcm] : preload_.get()) {
    // A name that already has a buffer keeps it, since replacing it would leak the old one.
    if (!buffers_.contains(clip.name)) buffers_.emplace(clip.name, MakeBuffer(clip, pcm ? pcm : bank_.Load(clip)));
  }
}

// The worker uses bank_ through this, so it is waited for first. Sources go before buffers because
// OpenAL refuses to delete a buffer still attached to a source, and both go while their context is
// current. The handles end up null, so a second call does nothing.
void OpenAlAudioOutput::Close() {
  if (preload_.valid()) preload_.wait();
  if (context_) {
    if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (const auto& [name, buffer] : buffers_) {
      if (buffer != 0) alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
  sources_.clear();
  buffers_.clear();
  context_ = nullptr;
  device_ = nullptr;
}

void OpenAlAudioOutput::Install(Runtime& runtime) {
  runtime.Hooks().draw.Add({this, lifetime_}, [this, &runtime] { Mirror(runtime); });
}

void OpenAlAudioOutput::Mirror(const Runtime& runtime) {
  if (HasDevice()) mirror_.Sync(runtime);
}

void OpenAlAudioOutput::Start(std::size_t voice, const SoundClip& clip, const VoiceSettings& settings, double offset) {
  const ALuint source = sources_[voice];
  // OpenAL rejects a buffer change on a playing source, so the source is stopped first.
  alSourceStop(source);
  const ALuint buffer = BufferFor(clip);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  // The old buffer is already detached here, so a clip without samples leaves the voice silent.
  if (buffer == 0) return;
  Change(voice, settings);
  alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
  alSourcePlay(source);
}

void OpenAlAudioOutput::Change(std::size_t voice, const VoiceSettings& settings) {
  const ALuint source = sources_[voice];
  alSourcef(source, AL_GAIN, settings.gain);
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioOutput::Stop(std::size_t voice) {
  alSourceStop(sources_[voice]);
  // Detaches the buffer, so the stopped voice no longer holds on to it.
  alSourcei(sources_[voice], AL_BUFFER, 0);
}

// A preload under way is collected first, so the clip is not loaded twice and Load does not run
// beside the worker. A result of 0 is cached too: a failed clip is neither retried nor logged
// again.
ALuint OpenAlAudioOutput::BufferFor(const SoundClip& clip) {
  CollectPreload();
  if (auto found = buffers_.find(clip.name); found != buffers_.end()) return found->second;
  return buffers_.emplace(clip.name, MakeBuffer(clip, bank_.Load(clip))).first->second;
}

ALuint OpenAlAudioOutput::MakeBuffer(const SoundClip& clip, const std::optional<PcmClip>& pcm) {
  if (!pcm) {
    Log::Error("No samples for the sound \"" + clip.name + "\": it stays silent");
    return 0;
  }
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // The size is in bytes: 1000 mono samples of 16 bits make 2000.
  alBufferData(buffer, AL_FORMAT_MONO16, pcm->samples.data(),
               static_cast<ALsizei>(pcm->samples.size() * sizeof(std::int16_t)), PcmClip::SAMPLE_RATE);
  if (alGetError() != AL_NO_ERROR) {
    Log::Error("The sound device refused the samples of \"" + clip.name + "\": it stays silent");
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

}  // namespace engine
