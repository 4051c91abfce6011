/*
 * Connects the page's canvas to the application window: it creates the WebGL context and the
 * render sink, then registers browser callbacks that carry this object as their user data. The
 * static callbacks recover the object, run the first-gesture callback where input allows it, and
 * pass on taps, keys and pauses. Refit records the CSS and drawable sizes that TapAtCss later uses
 * to convert positions, so it runs once in the constructor and again on each window resize.
 */
#include "platform/backend/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>


namespace engine {
namespace {

constexpr const char* CANVAS = "#canvas";

WebCanvas& Self(void* self) { return *static_cast<WebCanvas*>(self); }

// Both Enter keys report the key "Enter", so only the code tells the keypad's apart. Other keys
// give nothing, which leaves them to the browser.
std::optional<Key> GameKey(const char* key, const char* code) {
  if (std::strcmp(key, "ArrowLeft") == 0) return Key::LEFT;
  if (std::strcmp(key, "ArrowRight") == 0) return Key::RIGHT;
  if (std::strcmp(key, "Enter") == 0) return std::strcmp(code, "NumpadEnter") == 0 ? Key::KEYPAD_ENTER : Key::RETURN;
  return std::nullopt;
}

}  // namespace

WebCanvas::WebCanvas() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;  // an opaque canvas: the page never shows through the game
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
  context_ = emscripten_webgl_create_context(CANVAS, &attributes);
  // A handle of zero or below means failure. This throws before any callback is registered, since
  // the destructor would not run to unregister them.
  if (context_ <= 0 || emscripten_webgl_make_context_current(context_) != EMSCRIPTEN_RESULT_SUCCESS) {
    throw std::runtime_error("this browser gives no WebGL context");
  }
  // Made once the context is current, and before Refit, which sets its viewport.
  sink_ = std::make_unique<GlesRenderSink>();
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, Resized);
  emscripten_set_touchstart_callback(CANVAS, this, EM_FALSE, Touched);
  emscripten_set_mousedown_callback(CANVAS, this, EM_FALSE, Clicked);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, KeyPressed);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, VisibilityChanged);
  Refit();
}

WebCanvas::~WebCanvas() {
  // The callbacks hold a raw pointer to this object, so they go before anything they use.
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchstart_callback(CANVAS, nullptr, EM_FALSE, nullptr);
  emscripten_set_mousedown_callback(CANVAS, nullptr, EM_FALSE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  sink_.reset();  // its GL objects go while the context is alive
  emscripten_webgl_destroy_context(context_);
}

// 400 by 800 CSS pixels at a ratio of 2.5 give a drawable of 1000 by 2000. Sizes are held to at
// least 1, which also keeps TapAtCss from dividing by zero, and a ratio below 1 counts as 1.
void WebCanvas::Refit() {
  emscripten_get_element_css_size(CANVAS, &cssWidth_, &cssHeight_);
  cssWidth_ = std::max(1.0, cssWidth_);
  cssHeight_ = std::max(1.0, cssHeight_);
  const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
  drawableWidth_ = static_cast<int>(std::lround(cssWidth_ * ratio));
  drawableHeight_ = static_cast<int>(std::lround(cssHeight_ * ratio));
  emscripten_set_canvas_element_size(CANVAS, drawableWidth_, drawableHeight_);
  const GameArea& area = Fit(drawableWidth_, drawableHeight_);
  sink_->SetViewport(drawableWidth_, drawableHeight_, area.x, area.y, area.width, area.height);
}

void WebCanvas::TapAtCss(double cssX, double cssY) {
  // Scales by the rounded drawable size: with 1000 pixels across 400 CSS pixels, x 100 becomes
  // 250.
  TapAt(static_cast<float>(cssX * drawableWidth_ / cssWidth_), static_cast<float>(cssY * drawableHeight_ / cssHeight_));
}

void WebCanvas::Gesture() {
  // Emptied before the call, so the callback runs at most once even if it leads back here; with
  // none set, nothing happens.
  if (auto callback = std::exchange(firstGesture_, {})) callback();
}

int WebCanvas::Resized(int, const EmscriptenUiEvent*, void* self) {
  Self(self).Refit();
  return EM_FALSE;
}

int WebCanvas::Touched(int, const EmscriptenTouchEvent* event, void* self) {
  WebCanvas& canvas = Self(self);
  canvas.Gesture();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also holds fingers already resting on the screen; only the changed ones are new
    // presses.
    if (touch.isChanged) canvas.TapAtCss(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
  }
  return EM_TRUE;  // no scrolling, zooming or the click the browser would make of the touch
}

int WebCanvas::Clicked(int, const EmscriptenMouseEvent* event, void* self) {
  WebCanvas& canvas = Self(self);
  canvas.Gesture();
  // Any button counts as a gesture, but only the main one taps.
  if (event->button == 0) canvas.TapAtCss(static_cast<double>(event->targetX), static_cast<double>(event->targetY));
  return EM_TRUE;
}

int WebCanvas::KeyPressed(int, const EmscriptenKeyboardEvent* event, void* self) {
  WebCanvas& canvas = Self(self);
  canvas.Gesture();
  // A held key gives one press; its repeats are left to the browser.
  if (event->repeat) return EM_FALSE;
  const std::optional<Key> key = GameKey(event->key, event->code);
  if (!key) return EM_FALSE;  // the browser's own keys keep working
  canvas.PressKey(*key);
  return EM_TRUE;
}

int WebCanvas::VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  Self(self).SetPaused(event->hidden != 0);
  return EM_FALSE;
}

}  // namespace engine
