/*
 * Opens an SDL window with a GL context and feeds its events to AppWindow. PumpEvents sorts the
 * events: size changes go to Refit, presses through TapAtWindow to TapAt, and keys through GameKey
 * to PressKey. The drawable size that Refit stores is what TapAtWindow scales by, so the two must
 * stay in step.
 */
#include "platform/backend/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/log/Log.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Other keys give nullopt, and PumpEvents drops them.
std::optional<Key> GameKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
      return Key::LEFT;
    case SDLK_RIGHT:
      return Key::RIGHT;
    case SDLK_RETURN:
      return Key::RETURN;
    case SDLK_KP_ENTER:
      return Key::KEYPAD_ENTER;
    default:
      return std::nullopt;
  }
}

}  // namespace

DesktopWindow::DesktopWindow(int width, int height, bool vsync) {
  // Hints are set before SDL_Init so that they are in place when the video driver starts.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch is one tap, not a tap and a click
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("cannot start SDL video");
  // SDL applies these attributes when it makes the window and context, so they must come before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // sprites are drawn in order: a depth buffer would be memory for nothing
  window_ = SDL_CreateWindow("Brinewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) Fail("cannot open the window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("cannot make an OpenGL ES 2 context");
  // Missing vsync is logged but not fatal; the window works without it.
  if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync) Log::Info("no vsync on this display");
  // Needs the current context that SDL_GL_CreateContext leaves behind. Refit uses the sink, so it
  // comes last; no runtime is attached yet, and Attach calls Refit again to pass on the size.
  sink_ = std::make_unique<GlesRenderSink>();
  Refit();
}

DesktopWindow::~DesktopWindow() {
  sink_.reset();  // its GL objects go while the context is alive
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void DesktopWindow::Refit() {
  // On a high-DPI display the drawable can have more pixels than the window has units, so it is
  // measured separately.
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  const GameArea& area = Fit(drawableWidth_, drawableHeight_);
  sink_->SetViewport(drawableWidth_, drawableHeight_, area.x, area.y, area.width, area.height);
}

void DesktopWindow::TapAtWindow(float windowX, float windowY) {
  int windowWidth = 1;
  int windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  // In a window 800 wide with a drawable 1600 wide, a press at x 100 lands on drawable pixel 200.
  // The max keeps a zero window size from dividing.
  TapAt(windowX * static_cast<float>(drawableWidth_) / static_cast<float>(std::max(1, windowWidth)),
        windowY * static_cast<float>(drawableHeight_) / static_cast<float>(std::max(1, windowHeight)));
}

bool DesktopWindow::PumpEvents() {
  SDL_Event event;
  // The wait below is given no event to fill, so what woke it stays queued for the poll loop. A
  // timeout returns true, as the window is still open.
  bool open = true;
  // While paused nothing is drawn or stepped: sleep until something happens, a little at a time.
  if (Paused() && SDL_WaitEventTimeout(nullptr, 250) == 0) return true;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Refit();
        // One action may send both events of a pair; SetPaused ignores the repeat, so the game
        // saves once.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN) {
          SetPaused(true);
        }
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN) {
          SetPaused(false);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Skips clicks that SDL makes up from touches, which SDL_FINGERDOWN already covers.
        if (event.button.which != SDL_TOUCH_MOUSEID) {
          TapAtWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        }
        break;
      case SDL_FINGERDOWN: {
        int windowWidth = 1;
        int windowHeight = 1;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        // Finger positions run from 0 to 1 across the window: 0.5 in a window 800 wide is 400, the
        // unit TapAtWindow expects.
        TapAtWindow(event.tfinger.x * static_cast<float>(windowWidth), event.tfinger.y * static_cast<float>(windowHeight));
        break;
      }
      case SDL_KEYDOWN:
        // A held key counts as one press, so the repeats the system sends are skipped.
        if (event.key.repeat) break;
        if (const std::optional<Key> key = GameKey(event.key.keysym.sym)) PressKey(*key);
        break;
      default:
        break;
    }
  }
  return open;
}

void DesktopWindow::Present() { SDL_GL_SwapWindow(window_); }

int DesktopWindow::RefreshRate() const {
  SDL_DisplayMode mode;
  // A failed query gives 0, the same value SDL uses for an unspecified rate.
  return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
}

}  // namespace engine
