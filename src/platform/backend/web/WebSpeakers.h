#pragma once

#include <cstddef>
#include <memory>

#include "platform/audio/AudioMirror.h"
#include "platform/audio/VoiceOutput.h"

namespace engine {

class Runtime;

// The web build's sound, straight on the browser's Web Audio: opened inside the player's first gesture
// (browsers keep a page silent until then) and suspended while the page is hidden. Each clip is fetched
// the first time it is played (assets/sound/NAME.ogg beside the page) and decoded by the browser; a
// one-shot whose clip arrives more than a quarter of a second late is left out, a looping clip (music)
// starts whenever it is there. A clip whose fetch or decoding failed is asked for again, after a wait that
// doubles with each failure: when it is next played, or while a looping voice still waits for it.
class WebSpeakers final : private VoiceOutput {
 public:
  WebSpeakers();
  ~WebSpeakers() override;
  WebSpeakers(const WebSpeakers&) = delete;
  WebSpeakers& operator=(const WebSpeakers&) = delete;

  // Opens the audio and mirrors the runtime's sources from then on. Call it inside a gesture.
  void Start(Runtime& runtime);
  void SetPaused(bool paused);

 private:
  void Start(std::size_t voice, const SoundClip& clip, const VoiceSettings& settings, double offset) override;
  void Change(std::size_t voice, const VoiceSettings& settings) override;
  void Stop(std::size_t voice) override;

  bool started_ = false;
  AudioMirror mirror_;
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

}  // namespace engine
