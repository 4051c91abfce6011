#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "menu/HandBuiltWheel.h"
#include "menu/MenuManager.h"
#include "menu/RateBox.h"
#include "menu/ServerTimeEndpoint.h"
#include "menu/SpinWheelAction.h"
#include "menu/WorldTimeAPI.h"
#include "platform/backend/native/CurlHttpClient.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/ui/Canvas.h"
#include "progress/GameManager.h"
#include "scenes/RunObjects.h"
#include "services/AdsManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScratchFolder.h"

namespace menutest {

using namespace std::chrono_literals;
using namespace brinewick;

// A run that goes online to a loopback server, with timeouts short enough for a test: the run objects
// in the boot scene (their server clock pointed at the test's host), and a menu with the wheel, its
// video button and the menu controller whose coins the wheel pays into.
class WheelRun : public ::testing::Test {
 protected:
  static constexpr float WAIT_MS = 3 * 3600 * 1000;
  static constexpr const char* SERVER_NOW = "2026-05-01 12:00:00";
  static constexpr auto TIMEOUT = 500ms;

  testsupport::ScratchFolder folder;
  testsupport::LoopbackHttpServer server;
  engine::Runtime runtime{Setup(folder.Path())};

  WheelRun() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    runtime.RegisterScene("Menu", [](engine::Runtime& r) { BuildMenu(r); });
    runtime.RegisterScene("Game", [](engine::Runtime& r) { r.CreateObject("Canvas"); });
  }
  ~WheelRun() override { engine::Log::SetEcho(true); }

  // Boots against `host` and, unless told not to, waits (frames of no duration, so the clocks stay put)
  // until the server time has arrived or failed.
  void Boot(const std::string& host, bool waitForTime = true) {
    runtime.RegisterScene("Boot", [](engine::Runtime& r) { RunObjects::Build(r); });
    runtime.LoadScene("Boot");
    // The run's server clock is made but has not started: it asks `host` in the first frame.
    WorldTimeAPI::Instance->host = host;
    if (waitForTime) WaitUntil(TimeSettled);
    for (int frame = 0; frame < engine::LocalAdvertising::DEFAULT_LOAD_POLLS + 1; ++frame) runtime.Step(0);
  }
  // Frames of no duration, with a short sleep between them, until `done` or ten seconds have passed.
  template <class Done>
  void WaitUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      runtime.Step(0);
      std::this_thread::sleep_for(1ms);
    }
  }
  void BootWithAnswer(long status, const std::string& body) {
    server.Serve(ServerTimeEndpoint::PATH, status, body);
    Boot(LoopbackHost());
  }
  std::string LoopbackHost() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }

  static bool TimeSettled() {
    if (WorldTimeAPI::Instance && WorldTimeAPI::Instance->IsTimeLodaed) return true;
    for (const engine::LogLine& line : engine::Log::Lines()) {
      if (line.text.starts_with("Error: ") || line.text.starts_with("server time host")) return true;
    }
    return false;
  }

  // Frames of 1/60 s for about `seconds` (a frame's game time is capped at a third of a second).
  void Play(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int frame = 0; frame < frames; ++frame) runtime.Step(1.0f / 60);
  }
  void VisitMenu() {
    runtime.LoadScene("Menu");
    runtime.Step(0);
  }
  FortuneWheelManager& Wheel() const { return *runtime.FindComponentInScene<FortuneWheelManager>(); }
  engine::Settings& Stored() { return runtime.GetSettings(); }
  engine::LocalAdvertising& Ads() { return static_cast<engine::LocalAdvertising&>(runtime.GetServices().Ads()); }
  static std::int64_t ServerTicks() { return engine::DateTime::ParseExact(SERVER_NOW)->Ticks(); }

 private:
  static engine::RuntimeSetup Setup(const std::filesystem::path& root) {
    auto http = std::make_unique<engine::CurlHttpClient>();
    http->SetConnectTimeout(TIMEOUT);
    http->SetTotalTimeout(TIMEOUT);
    engine::RuntimeSetup setup{.folders = engine::AppFolders(BRINEWICK_ASSET_DIR, root / "data", root / "cache")};
    setup.services.SetHttp(std::move(http))
        .SetGames(std::make_unique<engine::LocalGameServices>(setup.folders.Data() / "cloud"))
        .SetAds(std::make_unique<engine::LocalAdvertising>())
        .SetTracking(
            std::make_unique<engine::JsonLinesAnalytics>(setup.folders.Data() / engine::JsonLinesAnalytics::FILE_NAME));
    return setup;
  }

  static void BuildMenu(engine::Runtime& r) {
    engine::SceneObject& canvas = r.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& rate = r.CreateObject("RateBox", &canvas);
    RateBox& rateBox = rate.AddComponent<RateBox>();
    rate.SetActive(false);
    MenuManager& menu = r.CreateObject("MenuManager", &canvas).AddComponent<MenuManager>();
    menu.money = &r.CreateObject("Money_Txt", &canvas).AddComponent<engine::TextLabel>();
    menu.tutorial = &r.CreateObject("Tutorial", &canvas);
    menu.tutorial->SetActive(false);
    menu.perkCanvas = &r.CreateObject("PerkCanvas").AddComponent<engine::Canvas>();
    menu.rateBox = &rateBox;
    AddWheel(r, canvas, WAIT_MS);
    r.CreateObject("SpinWheelAction", &canvas).AddComponent<SpinWheelAction>();
  }
};

}  // namespace menutest
