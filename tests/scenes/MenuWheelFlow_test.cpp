// The fortune wheel as the menu scene builds it, worked by taps: opened from the dock, locked with its
// countdown until the wait is over, then a spin through a watched video, the prize and the countdown again.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "menu/FortuneWheelManager.h"
#include "menu/MenuManager.h"
#include "menu/ServerTimeEndpoint.h"
#include "menu/WorldTimeAPI.h"
#include "platform/backend/native/CurlHttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "scenes/BuildList.h"
#include "support/LoopbackHttpServer.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using namespace std::chrono_literals;

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr const char* SERVER_NOW = "2026-05-01 12:00:00";
constexpr std::int64_t TICKS_PER_MS = 10000;

class MenuWheelFlow : public ::testing::Test {
 protected:
  testsupport::MatchBoot boot;
  testsupport::LoopbackHttpServer server;

  // The boot is offline, so its server clock has already failed: the run goes online and a clock that
  // asks the loopback server takes its place, as the run object would with that host.
  MenuWheelFlow() {
    boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);  // the map, not the first visit's slides
    server.Serve(ServerTimeEndpoint::PATH, 200, std::string(SERVER_NOW) + "\n");
    auto http = std::make_unique<engine::CurlHttpClient>();
    http->SetConnectTimeout(500ms);
    http->SetTotalTimeout(500ms);
    boot.runtime.GetServices().SetHttp(std::move(http));
    boot.runtime.Destroy(WorldTimeAPI::Instance->Object());
    boot.Frames(1);
    boot.runtime.CreateObject("WorldTimeAPI").AddComponent<WorldTimeAPI>().host =
        "http://127.0.0.1:" + std::to_string(server.Port());
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!WorldTimeAPI::Instance->IsTimeLodaed && std::chrono::steady_clock::now() < deadline) {
      boot.runtime.Step(0);
      std::this_thread::sleep_for(1ms);
    }
  }

  // An object by its path under the wheel's canvas ("FortuneWheel/...") or the map's, hidden ones too.
  engine::SceneObject& Named(const std::string& path) const {
    const char* canvas = path.starts_with("FortuneWheel") ? "WheelCanvas" : "MenuCanvas";
    engine::SceneObject* root = boot.runtime.FindNamed(canvas);
    engine::SceneObject* found = root ? root->FindChild(path) : nullptr;
    if (!found) throw std::logic_error("no object " + path);
    return *found;
  }
  std::string Text(const std::string& path) const { return Named(path).FindComponent<engine::TextLabel>()->Text(); }
  void Tap(const std::string& path) {
    boot.TapOn(Named(path));
    boot.Frames(2);
  }
  FortuneWheelManager& Wheel() const { return *boot.runtime.FindComponentInScene<FortuneWheelManager>(); }
  engine::Button& SpinButton() const {
    return *Named("FortuneWheel/WheelPanel/TurnButton").FindComponent<engine::Button>();
  }
  bool PanelShown() const { return Named("FortuneWheel/WheelPanel").ActiveInTree(); }
};

}  // namespace

TEST_F(MenuWheelFlow, TheDockOpensTheWheelAWatchedVideoSpinsItAndThePrizeIsCountedUpAndSaved) {
  ASSERT_TRUE(WorldTimeAPI::Instance->IsTimeLodaed);
  const float wait = boot.config.wheel.msToWait;
  ASSERT_EQ(static_cast<int>(wait) % 3600000, 0);  // whole hours, so the countdown's minutes are known
  // The last spin was so long ago that two seconds of the wait are left.
  const std::int64_t now = WorldTimeAPI::Instance->GetCurrentDateTime().Ticks();
  boot.runtime.GetSettings().SetString(FortuneWheelManager::LAST_SPIN_KEY,
                                       std::to_string(now - static_cast<std::int64_t>(wait - 2000) * TICKS_PER_MS));
  boot.runtime.LoadScene(BuildList::MENU);
  boot.Frames(1);
  EXPECT_FALSE(PanelShown());

  Tap("Wheel");
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(Text("FortuneWheel/WheelPanel/Timer/WheelTimer"), "0h 00m 02s ");
  EXPECT_FALSE(SpinButton().Interactable());
  EXPECT_FALSE(Named("FortuneWheel/WheelPanel/PopupVincita").ActiveFlag());
  EXPECT_FALSE(Wheel().backgroundImage->IsEnabled());
  boot.runtime.StepSeconds(2.5f, FRAME);
  EXPECT_EQ(Text("FortuneWheel/WheelPanel/Timer/WheelTimer"), "Ready!");
  ASSERT_TRUE(SpinButton().Interactable());

  const int before = boot.Store().actualMoney;
  boot.runtime.ScriptRandom({3});  // the red sector
  Tap("FortuneWheel/WheelPanel/TurnButton");
  ASSERT_TRUE(boot.runtime.LocalAds().ShowingVideo());
  EXPECT_FALSE(Wheel().IsSpinning());
  for (int frame = 0; frame < 1000 && boot.runtime.LocalAds().ShowingVideo(); ++frame) boot.runtime.Step(0.1f);
  boot.Frames(1);
  ASSERT_TRUE(Wheel().IsSpinning());
  EXPECT_FALSE(SpinButton().Interactable());
  EXPECT_TRUE(Wheel().backgroundImage->IsEnabled());
  EXPECT_EQ(boot.runtime.GetSettings().GetString(FortuneWheelManager::LAST_SPIN_KEY),
            std::to_string(Wheel().lastWheelSpinned));
  // While it turns, the backdrop takes the back button's taps.
  boot.TapNowOn(Named("FortuneWheel/WheelPanel/Back"));
  boot.Frames(2);
  EXPECT_TRUE(PanelShown());

  boot.runtime.StepSeconds(FortuneWheelManager::SPIN_SECONDS, FRAME);
  EXPECT_FALSE(Wheel().IsSpinning());
  EXPECT_FLOAT_EQ(Wheel().Circle->GetTransform().Rotation(), -1920);
  ASSERT_TRUE(Named("FortuneWheel/WheelPanel/PopupVincita").ActiveFlag());
  EXPECT_EQ(Text("FortuneWheel/WheelPanel/PopupVincita/Board/CoinsAmount"), "1500");
  EXPECT_EQ(boot.Store().actualMoney, before + 1500);
  boot.runtime.StepSeconds(3, FRAME);  // the count-up
  EXPECT_EQ(Text("Coins/Money_Txt"), "1,500");
  EXPECT_EQ(Text("FortuneWheel/WheelPanel/Coins/Balance"), "1,500");
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).actualMoney, before + 1500);

  Tap("FortuneWheel/WheelPanel/PopupVincita/Board/Close");
  EXPECT_FALSE(Named("FortuneWheel/WheelPanel/PopupVincita").ActiveFlag());
  EXPECT_FALSE(Wheel().backgroundImage->IsEnabled());
  const std::string hoursLeft = std::to_string(static_cast<int>(wait) / 3600000 - 1);
  EXPECT_TRUE(Text("FortuneWheel/WheelPanel/Timer/WheelTimer").starts_with(hoursLeft + "h 59m "))
      << Text("FortuneWheel/WheelPanel/Timer/WheelTimer");
  EXPECT_FALSE(SpinButton().Interactable());
  Tap("FortuneWheel/WheelPanel/Back");
  EXPECT_FALSE(PanelShown());
}
