// The web game: the page's canvas, starting at the intro, its saves in the browser's IndexedDB.
// The page's address may hold, as the desktop's options do, ?scene=Intro|Menu|Game|Mystery|Tutorial (start
// there), ?level=N (a match of that level, unlocked for the run), ?seed=N (play a logged run again),
// ?speed=F (game seconds per real second) and ?autoplay=idle|capable|random (a bot at the controls, for
// watching and for the browser test).

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/web/WebCanvas.h"
#include "platform/backend/web/WebConsole.h"
#include "platform/backend/web/WebFileFetcher.h"
#include "platform/backend/web/WebRuntime.h"
#include "platform/backend/web/WebSpeakers.h"
#include "platform/backend/web/WebStorage.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "progress/GameManager.h"
#include "services/ShareButton.h"
#include "shell/AppShell.h"
#include "simulation/MatchPilot.h"

namespace {

using namespace brinewick;

// A value of the page address's query, empty when absent.
EM_JS(char*, QueryValue, (const char* name), {
  const value = new URLSearchParams(location.search).get(UTF8ToString(name)) || String();
  const size = lengthBytesUTF8(value) + 1;
  const text = _malloc(size);
  stringToUTF8(value, text, size);
  return text;
});

// A number in the page address's query, read by the browser (no C number parser in the page's code); 0
// when absent or not a number.
EM_JS(double, QueryNumber, (const char* name), {
  const value = parseFloat(new URLSearchParams(location.search).get(UTF8ToString(name)));
  return isFinite(value) ? value : 0;
});

EM_JS(void, MarkFirstFrame, (), {
  Module.firstFrameMs = performance.now();
  console.log("brinewick: first frame drawn " + Module.firstFrameMs.toFixed(0) + " ms after the page started");
  if (Module.onFirstFrame) Module.onFirstFrame();
});

// Tells the player, on the page, why there is no game.
EM_JS(void, ShowProblem, (const char* text), {
  if (Module.onProblem) Module.onProblem(UTF8ToString(text));
});

std::string Query(const char* name) {
  char* text = QueryValue(name);
  std::string value = text;
  std::free(text);
  return value;
}

// The start options from the page's address.
StartOptions PageOptions() {
  StartOptions options = StartOptions::FromQuery(Query);
  const auto speed = static_cast<float>(QueryNumber("speed"));
  if (speed > 0 && speed <= StartOptions::MAX_SPEED) options.speed = speed;
  return options;
}

struct WebGame {
  explicit WebGame(const StartOptions& options) : seed(AppShell::ChooseSeed(options.seed)), runtime(seed) {}

  std::uint64_t seed;
  engine::WebCanvas canvas;
  engine::WebRuntime runtime;
  engine::WebFileFetcher files;  // the pictures and sounds that were not preloaded
  engine::WebSpeakers speakers;
  engine::Renderer renderer{canvas.Sink(), "/assets/art", "/assets/DejaVuSans-Bold.ttf",
                           "/assets/NanumBarunGothicBold.ttf", &files};
  std::unique_ptr<AppShell> shell;
  bool drawn = false;
};

WebGame* game = nullptr;

EM_BOOL Frame(double milliseconds, void*) {
  WebGame& web = *game;
  if (web.canvas.Paused()) return EM_TRUE;
  web.shell->Step(milliseconds / 1000.0);
  engine::WebStorage::Sync();  // what this frame saved reaches IndexedDB now
  // Storage that keeps refusing the copies, or could not be read at all, is said once on screen.
  if (auto problem = engine::WebStorage::TakeProblem()) web.shell->ShowDataProblem(*problem);
  if (!web.drawn) {
    web.drawn = true;
    MarkFirstFrame();
  }
  return EM_TRUE;
}

void Start() {
  const StartOptions options = PageOptions();
  try {
    game = new WebGame(options);  // lives as long as the page
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("brinewick: ") + error.what());
    ShowProblem(error.what());
    return;
  }
  WebGame& web = *game;
  web.shell = std::make_unique<AppShell>(web.runtime, web.canvas, options, web.seed, [&web](bool paused) {
    web.speakers.SetPaused(paused);
    engine::WebStorage::Sync();
  });
  web.canvas.OnFirstGesture([&web] { web.speakers.Start(web.runtime); });
  web.renderer.Install(web.runtime);
  web.shell->Start();
  emscripten_request_animation_frame_loop(Frame, nullptr);
}

}  // namespace

extern "C" {
// The page's probes, for the browser test: the coin balance, the left boat's position, whether the end
// panel of a match is up, whether a scene is the one shown, whether a named object is there, and a click on the named object's button
// (1 when it took the click) to walk from scene to scene (names are written into brinewick_name()); a
// press of a share button (on a run object of its own).
EMSCRIPTEN_KEEPALIVE int brinewick_coins() { return GameManager::instance ? GameManager::instance->actualMoney : -1; }
EMSCRIPTEN_KEEPALIVE int brinewick_boat_position() { return game ? MatchPilot::BoatPosition(game->runtime) : -1; }
EMSCRIPTEN_KEEPALIVE int brinewick_match_over() { return MatchPilot::MatchOver() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE char* brinewick_name() {
  static char name[64];
  return name;
}
EMSCRIPTEN_KEEPALIVE int brinewick_in_scene(const char* name) {
  return game && game->runtime.ActiveSceneName() == name ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int brinewick_exists(const char* name) { return game && game->runtime.FindNamed(name) ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int brinewick_press(const char* name) {
  engine::SceneObject* object = game ? game->runtime.FindNamed(name) : nullptr;
  auto* button = object ? object->FindComponent<engine::Button>() : nullptr;
  if (!button || !button->AcceptsClicks()) return 0;
  // Clicked in the next frame, as a tap is: a scene it loads then waits for the frame's end, instead of
  // replacing the scene (and the button) while its handlers run.
  struct Presser : engine::Component {};
  static Presser* presser = nullptr;
  if (!presser) {
    engine::SceneObject& probe = game->runtime.CreateObject("ProbePress");
    game->runtime.KeepAcrossLoads(probe);
    presser = &probe.AddComponent<Presser>();
  }
  presser->After(0, [pressed = engine::HandleOf(*object)] {
    if (!pressed) return;
    if (auto* again = pressed->FindComponent<engine::Button>()) again->Click();
  });
  return 1;
}
EMSCRIPTEN_KEEPALIVE void brinewick_share() {
  if (!game) return;
  static ShareButton* share = nullptr;
  if (!share) {
    engine::SceneObject& object = game->runtime.CreateObject("ProbeShare");
    game->runtime.KeepAcrossLoads(object);
    share = &object.AddComponent<ShareButton>();
  }
  share->ClickShare();
}
}

int main() {
  engine::WebConsole::Install();  // information to console.log, errors to console.error
  engine::WebStorage::Open(Start);
  return 0;  // the page's event loop runs the game from here
}
