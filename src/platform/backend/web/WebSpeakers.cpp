#include "platform/backend/web/WebSpeakers.h"

#include <emscripten.h>

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"

namespace {

// Makes the page's audio context and its voices (Module.speakers); 0 when the browser has no Web Audio.
// Some browsers only count a touch's end, not its start, as the gesture that lets sound play: any later
// gesture resumes a context that is still suspended, unless the page is hidden.
EM_JS(int, OpenSpeakers, (), {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  const context = new Context();
  const clips = new Map();  // name: { buffer (once decoded), fetching, failures, retryAt }
  const LATEST_ONE_SHOT = 0.25;  // seconds
  const voices = [];
  const begin = (voice, buffer, offset) => {
    if (!voice.loop && offset >= buffer.duration) return;
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = voice.loop;
    source.playbackRate.value = voice.pitch;
    source.connect(voice.gain);
    source.start(0, offset % buffer.duration);
    voice.source = source;
  };
  // A clip that could not be fetched or decoded is asked for again: when it is next played once the wait
  // after the failure is over (it doubles each time, up to LONGEST_RETRY), or at the wait's end while a
  // voice still waits for it (a loop).
  const FIRST_RETRY = 0.5;  // seconds
  const LONGEST_RETRY = 8;
  const waiting = (name) => voices.some((voice) => voice && voice.name === name && !voice.source && voice.loop);
  const fetchClip = (name, clip) => {
    clip.fetching = true;
    fetch('assets/sound/' + name + '.ogg')
      .then((response) => {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      })
      .then((bytes) => context.decodeAudioData(bytes))
      .then((buffer) => {
        clip.buffer = buffer;
        clip.fetching = false;
        // Loops start whenever their clip comes; a one-shot only if it is still nearly on time.
        const late = (voice) => context.currentTime - voice.asked > LATEST_ONE_SHOT;
        voices.forEach((voice) => {
          if (voice && voice.name === name && !voice.source && (voice.loop || !late(voice))) begin(voice, buffer, 0);
        });
      })
      .catch((error) => {
        clip.fetching = false;
        clip.failures += 1;
        const wait = Math.min(LONGEST_RETRY, FIRST_RETRY * Math.pow(2, clip.failures - 1));
        clip.retryAt = performance.now() / 1000 + wait;
        console.warn('brinewick: the sound ' + name + ' is silent for now (' + error.message + ')');
        setTimeout(() => {
          if (!clip.fetching && !clip.buffer && waiting(name)) fetchClip(name, clip);
        }, wait * 1000);
      });
  };
  const clipNamed = (name) => {
    const clip = clips.get(name) || { buffer : null, fetching : false, failures : 0, retryAt : 0 };
    clips.set(name, clip);
    if (!clip.buffer && !clip.fetching && performance.now() / 1000 >= clip.retryAt) fetchClip(name, clip);
    return clip;
  };
  const stop = (index) => {
    const voice = voices[index];
    if (!voice) return;
    if (voice.source) voice.source.stop();
    voice.gain.disconnect();
    voices[index] = null;
  };
  Module.speakers = {
    context,
    clips,
    play: (index, name, gain, pitch, loop, offset) => {
      stop(index);
      const voice = { name, gain: context.createGain(), pitch, loop, source: null, asked: context.currentTime };
      voice.gain.gain.value = gain;
      voice.gain.connect(context.destination);
      voices[index] = voice;
      const clip = clipNamed(name);
      if (clip.buffer) begin(voice, clip.buffer, offset);
    },
    change: (index, gain, pitch, loop) => {
      const voice = voices[index];
      if (!voice) return;
      Object.assign(voice, { pitch, loop });
      voice.gain.gain.value = gain;
      if (voice.source) {
        voice.source.playbackRate.value = pitch;
        voice.source.loop = loop;
      }
    },
    stop,
  };
  const resume = () => { if (context.state === 'suspended' && !document.hidden) context.resume(); };
  ['touchend', 'mousedown', 'keydown'].forEach((name) => document.addEventListener(name, resume, true));
  return 1;
});

EM_JS(void, PlayVoice, (int voice, const char* name, float gain, float pitch, int loop, double offset), {
  Module.speakers.play(voice, UTF8ToString(name), gain, pitch, loop !== 0, offset);
});

EM_JS(void, ChangeVoice, (int voice, float gain, float pitch, int loop), {
  Module.speakers.change(voice, gain, pitch, loop !== 0);
});

EM_JS(void, StopVoice, (int voice), { Module.speakers.stop(voice); });

EM_JS(void, SetSpeakersRunning, (int running), {
  if (!Module.speakers) return;
  const context = Module.speakers.context;
  if (running) {
    context.resume();
  } else {
    context.suspend();
  }
});

}  // namespace

namespace engine {

WebSpeakers::WebSpeakers() : mirror_(*this) {}

WebSpeakers::~WebSpeakers() = default;

void WebSpeakers::Start(Runtime& runtime) {
  if (started_) return;
  started_ = true;
  if (!OpenSpeakers()) {
    Log::Error("this browser has no Web Audio: the game plays silently");
    return;
  }
  runtime.Hooks().draw.Add({this, lifetime_}, [this, &runtime] { mirror_.Sync(runtime); });
}

void WebSpeakers::SetPaused(bool paused) {
  if (started_) SetSpeakersRunning(paused ? 0 : 1);
}

void WebSpeakers::Start(std::size_t voice, const SoundClip& clip, const VoiceSettings& settings, double offset) {
  PlayVoice(static_cast<int>(voice), clip.name.c_str(), settings.gain, settings.pitch, settings.loop ? 1 : 0, offset);
}

void WebSpeakers::Change(std::size_t voice, const VoiceSettings& settings) {
  ChangeVoice(static_cast<int>(voice), settings.gain, settings.pitch, settings.loop ? 1 : 0);
}

void WebSpeakers::Stop(std::size_t voice) { StopVoice(static_cast<int>(voice)); }

}  // namespace engine
