// The web game: the page's canvas, starting at the intro, its saves in the browser's IndexedDB.
// The page's address may hold ?scene=Menu|Game|Mystery|Tutorial (start there, as the desktop's --scene),
// ?speed=F (game seconds per real second, as the desktop's --speed) and ?autoplay=capable|random (a bot
// at the controls, for watching and for the browser test).

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/web/WebCanvas.h"
#include "platform/backend/web/WebFileFetcher.h"
#include "platform/backend/web/WebRuntime.h"
#include "platform/backend/web/WebSpeakers.h"
#include "platform/backend/web/WebStorage.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "progress/GameManager.h"
#include "scenes/Boot.h"
#include "scenes/BuildList.h"
#include "services/ShareButton.h"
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

struct WebGame {
  engine::WebCanvas canvas;
  engine::WebRuntime runtime{1};
  engine::WebFileFetcher files;  // the pictures and sounds that were not preloaded
  engine::WebSpeakers speakers;
  engine::Renderer renderer{canvas.Sink(), "/assets/art", "/assets/DejaVuSans-Bold.ttf",
                           "/assets/NanumBarunGothicBold.ttf", &files};
  std::unique_ptr<MatchPilot> pilot;
  float speed = 1;
  double lastMilliseconds = -1;
  bool drawn = false;
};

WebGame* game = nullptr;

EM_BOOL Frame(double milliseconds, void*) {
  WebGame& web = *game;
  if (web.canvas.Paused()) return EM_TRUE;
  // The first frame, or the first since the page came back: the time away is not played.
  if (web.lastMilliseconds < 0) web.lastMilliseconds = milliseconds;
  if (web.pilot) web.pilot->Steer(web.runtime);
  const auto seconds = static_cast<float>((milliseconds - web.lastMilliseconds) / 1000.0) * web.speed;
  web.lastMilliseconds = milliseconds;
  web.runtime.Step(seconds);
  engine::WebStorage::Sync();  // what this frame saved reaches IndexedDB now
  if (!web.drawn) {
    web.drawn = true;
    MarkFirstFrame();
  }
  return EM_TRUE;
}

void Start() {
  try {
    game = new WebGame();  // lives as long as the page
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("brinewick: ") + error.what());
    ShowProblem(error.what());
    return;
  }
  WebGame& web = *game;
  web.canvas.Attach(web.runtime);
  web.canvas.OnFirstGesture([&web] { web.speakers.Start(web.runtime); });
  web.canvas.OnPauseChanged([&web](bool paused) {
    web.speakers.SetPaused(paused);
    web.lastMilliseconds = -1;
    engine::WebStorage::Sync();
  });
  const auto speed = static_cast<float>(QueryNumber("speed"));
  if (speed > 0 && speed <= 4) web.speed = speed;
  if (auto bot = Bot::Named(Query("autoplay"))) web.pilot = std::make_unique<MatchPilot>(std::move(bot), 0x5eedb07ull);
  web.renderer.Install(web.runtime);
  Boot::Start(web.runtime);
  web.runtime.Step(1.0f / 60);  // the intro's first frame starts the run objects
  const std::string scene = Query("scene");
  if (scene == BuildList::MENU || scene == BuildList::GAME || scene == BuildList::MYSTERY ||
      scene == BuildList::TUTORIAL) {
    if (scene == BuildList::MYSTERY) {
      GameManager::instance->mysteryLevel.isUnlocked = true;
      GameManager::instance->actualLevel = GameManager::instance->mysteryLevel.num;
    }
    web.runtime.LoadScene(scene);
  }
  emscripten_request_animation_frame_loop(Frame, nullptr);
}

}  // namespace

extern "C" {
// The page's probes, for the browser test: the coin balance, the left boat's position, whether the end
// panel of a match is up, whether a scene is the one shown, and a click on the named object's button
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
EMSCRIPTEN_KEEPALIVE int brinewick_press(const char* name) {
  engine::SceneObject* object = game ? game->runtime.FindNamed(name) : nullptr;
  auto* button = object ? object->FindComponent<engine::Button>() : nullptr;
  return button && button->Click() ? 1 : 0;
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
  engine::WebStorage::Open(Start);
  return 0;  // the page's event loop runs the game from here
}
