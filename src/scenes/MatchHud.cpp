#include "scenes/MatchHud.h"

#include <string>

#include "match/PointScoreController.h"
#include "match/RecordManager.h"
#include "match/UImanager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/MatchLayout.h"
#include "scenes/MatchPanels.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using engine::UiLabels;
using engine::Vector3;
using L = MatchLayout;
using Align = engine::TextLabel::Alignment;

constexpr float LIFE_SIZE = 80;
constexpr float ICON_SIZE = 72;
constexpr float POWERUP_SIZE = 110;
constexpr engine::LabelStyle COUNTER{.fontSize = 72, .width = L::COUNTER_WIDTH, .alignment = Align::LEFT};
constexpr engine::LabelStyle COINS{.fontSize = 56, .width = L::COINS_WIDTH, .alignment = Align::RIGHT};
constexpr engine::LabelStyle RECORD{.fontSize = 56, .width = L::COUNTER_WIDTH, .alignment = Align::LEFT};
constexpr engine::Color POPUP_GOLD{1.0f, 0.84f, 0.2f, 1};
constexpr int POPUP_FONT_SIZE = 46;  // "+30" at twice this size still fits beside a shore

SceneObject& CoinPopup(Runtime& r, SceneObject* parent) {
  SceneObject& popup = r.CreateObject("Score", parent);
  popup.GetTransform().SetLocalScale({0.01f, 0.01f, 1});  // canvas-sized text in world units
  auto& text = popup.AddComponent<engine::TextLabel>("+0");
  text.SetFontSize(POPUP_FONT_SIZE);
  text.SetColor(POPUP_GOLD);
  text.SetAlignment(Align::CENTER);
  text.SetKeptOnScreen(true);  // at a shore, or a diamond's "+1,000" beside the edge, at its twice-size peak
  popup.AddComponent<PointScoreController>().scoreText = &text;
  popup.SetActive(false);
  return popup;
}

}  // namespace

SceneObject& MatchHud::Build(SceneObject& canvas, bool mystery) {
  Runtime& rt = canvas.GetRuntime();
  SceneObject& hudObject = rt.CreateObject("HUD", &canvas);
  auto& hud = hudObject.AddComponent<UImanager>();
  for (int i = 0; i < 5; ++i) {
    SceneObject& icon = UiBoxes::Picture(rt, "Life" + std::to_string(i), &hudObject, "hud_life",
                                         L::LIVES_ORIGIN + Vector3{L::LIFE_SPACING * static_cast<float>(i), 0, 0},
                                         LIFE_SIZE, LIFE_SIZE);
    icon.SetActive(false);
    hud.lifes.push_back(&icon);
  }
  UiBoxes::Picture(rt, "PirateCounterIcon", &hudObject, "passenger", L::COUNTER_ICON, 54, ICON_SIZE);
  hud.pirateRemainingText = &UiLabels::Text(rt, "PirateCounter", &hudObject, "0", L::COUNTER, COUNTER);
  UiBoxes::Picture(rt, "CoinsIcon", &hudObject, "hud_coin", L::COIN_ICON, ICON_SIZE, ICON_SIZE);
  hud.money = &UiLabels::Text(rt, "Coins", &hudObject, "0", L::COINS, COINS);
  SceneObject& icon = UiBoxes::Box(rt, "PowerupIcon", &hudObject, L::POWERUP_ICON, POWERUP_SIZE, POWERUP_SIZE);
  hud.powerupImage = &icon.AddComponent<engine::Image>();
  icon.SetActive(false);
  hud.clessidraSprite = "powerup_clessidra";

  MatchPanels::Build(hudObject, hud);

  if (mystery) {
    auto& record = hudObject.AddComponent<RecordManager>();
    UiBoxes::Picture(rt, "RecordIcon", &hudObject, "hud_best", L::RECORD_ICON, ICON_SIZE, ICON_SIZE);
    record.recordText = &UiLabels::Text(rt, "Record", &hudObject, "0", L::RECORD, RECORD);
  }

  // Coin popups live in the world, where the coins were earned.
  hud.scoreFolder = &rt.CreateObject("Scores");
  hud.scoreTemplate = CoinPopup;
  return hudObject;
}

}  // namespace brinewick
