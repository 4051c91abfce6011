#include "platform/backend/web/WebSpeakers.h"

#include <emscripten.h>

#include "platform/backend/desktop/audio/OpenAlAudioOutput.h"

namespace {

// Some browsers only count a touch's end, not its start, as the gesture that lets sound play: any
// later gesture resumes a context that is still suspended, unless the page is hidden.
EM_JS(void, ResumeOnGestures, (), {
  const resume = () => {
    const context = AL.currentCtx && AL.currentCtx.audioCtx;
    if (context && context.state === "suspended" && !document.hidden) context.resume();
  };
  ["touchend", "mousedown", "keydown"].forEach((name) => document.addEventListener(name, resume, true));
});

EM_JS(void, SetAudioRunning, (int running), {
  const context = AL.currentCtx && AL.currentCtx.audioCtx;
  if (!context) return;
  if (running) {
    context.resume();
  } else {
    context.suspend();
  }
});

}  // namespace

namespace engine {

WebSpeakers::WebSpeakers(LazyFiles& files) : files_(files) {}
WebSpeakers::~WebSpeakers() = default;

void WebSpeakers::Start(Runtime& runtime) {
  if (output_) return;
  output_ = std::make_unique<OpenAlAudioOutput>("/assets/sound", AudioMirror::DEFAULT_VOICE_COUNT, &files_);
  output_->Install(runtime);
  if (output_->HasDevice()) ResumeOnGestures();
}

void WebSpeakers::SetPaused(bool paused) {
  if (output_ && output_->HasDevice()) SetAudioRunning(paused ? 0 : 1);
}

}  // namespace engine
