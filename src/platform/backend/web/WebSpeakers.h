#pragma once

#include <memory>

namespace engine {

class LazyFiles;
class OpenAlAudioOutput;
class Runtime;

// The web build's sound: the browser's audio through emscripten's OpenAL, opened inside the player's
// first gesture (browsers keep a page silent until then) and suspended while the page is hidden. The
// clips come through `files` as they are first played.
class WebSpeakers {
 public:
  explicit WebSpeakers(LazyFiles& files);
  ~WebSpeakers();

  // Opens the audio and mirrors the runtime's sources from then on. Call it inside a gesture.
  void Start(Runtime& runtime);
  void SetPaused(bool paused);

 private:
  LazyFiles& files_;
  std::unique_ptr<OpenAlAudioOutput> output_;
};

}  // namespace engine
