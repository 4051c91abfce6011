#include "scenes/MatchHud.h"

#include <string>

#include "match/PointScoreController.h"
#include "match/RecordManager.h"
#include "match/UImanager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Canvas.h"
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
constexpr engine::Color GOLD{1.0f, 0.84f, 0.2f, 1};
constexpr engine::Color INK{0.086f, 0.188f, 0.247f, 1};  // the panels' dark blue
constexpr engine::LabelStyle RECORD{.fontSize = 56, .width = L::RECORD_WIDTH, .alignment = Align::LEFT};
constexpr engine::LabelStyle RECORD_CAPTION{
    .fontSize = 34, .width = L::RECORD_CAPTION_WIDTH, .color = GOLD, .alignment = Align::LEFT};
constexpr int POPUP_FONT_SIZE = 46;  // "+30" at twice this size still fits beside a shore
constexpr float POPUP_OUTLINE = 4;   // reads on the bright sky and on the sepia alike
constexpr engine::Vector3 SCREEN_CENTRE{engine::Canvas::REFERENCE_WIDTH / 2, engine::Canvas::REFERENCE_HEIGHT / 2, 0};
// The 3-2-1 after a revive: large, white and outlined, in the middle of the screen, over the pirates.
constexpr engine::LabelStyle COUNTDOWN{.fontSize = 420, .width = 600};
constexpr float COUNTDOWN_OUTLINE = 16;
// The control panel's plaque is 280 pixels wide: the level's number, or the word "Mystery", inside it.
constexpr engine::LabelStyle PLATE_NUMBER{.fontSize = 64, .width = 250};
constexpr engine::LabelStyle PLATE_WORD{.fontSize = 52, .width = 250};
// The intro card's word, inside the card's 640-pixel board with room to either side.
constexpr engine::LabelStyle INTRO_WORD{.fontSize = 112, .width = 600};

SceneObject& CoinPopup(Runtime& r, SceneObject* parent) {
  SceneObject& popup = r.CreateObject("Score", parent);
  popup.GetTransform().SetLocalScale({0.01f, 0.01f, 1});  // canvas-sized text in world units
  auto& text = popup.AddComponent<engine::TextLabel>("+0");
  text.SetFontSize(POPUP_FONT_SIZE);
  text.SetColor(GOLD);
  text.SetOutline(POPUP_OUTLINE, INK);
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
  // Each life's icon over its slot, which stays when the life is lost.
  for (int i = 0; i < 5; ++i) {
    const Vector3 at = L::LIVES_ORIGIN + Vector3{L::LIFE_SPACING * static_cast<float>(i), 0, 0};
    SceneObject& slot =
        UiBoxes::Picture(rt, "LifeSlot" + std::to_string(i), &hudObject, "hud_life_slot", at, LIFE_SIZE, LIFE_SIZE);
    slot.SetActive(false);
    hud.lifeSlots.push_back(&slot);
    SceneObject& icon = UiBoxes::Picture(rt, "Life" + std::to_string(i), &hudObject, "hud_life", at, LIFE_SIZE, LIFE_SIZE);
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

  MatchPanels::Build(hudObject, hud, mystery);

  if (mystery) {
    auto& record = hudObject.AddComponent<RecordManager>();
    UiBoxes::Picture(rt, "RecordIcon", &hudObject, "hud_best", L::RECORD_ICON, ICON_SIZE, ICON_SIZE);
    UiLabels::Caption(rt, "RecordCaption", &hudObject, "match.best", L::RECORD_CAPTION, RECORD_CAPTION);
    record.recordText = &UiLabels::Text(rt, "Record", &hudObject, "0", L::RECORD, RECORD);
  }

  // Coin popups live in the world, where the coins were earned.
  hud.scoreFolder = &rt.CreateObject("Scores");
  hud.scoreTemplate = CoinPopup;
  return hudObject;
}

void MatchHud::RestyleDressing(SceneObject& canvas, SceneObject& hudObject, bool mystery) {
  if (SceneObject* countDown = hudObject.FindChild("CountDown")) {
    engine::TextLabel& label = *countDown->FindComponent<engine::TextLabel>();
    UiLabels::Restyle(label, COUNTDOWN);
    label.SetOutline(COUNTDOWN_OUTLINE, INK);
    countDown->GetTransform().SetLocalPosition(SCREEN_CENTRE);
  }
  if (SceneObject* plate = canvas.FindChild("Joypad/JoypadLevel")) {
    UiLabels::Restyle(*plate->FindComponent<engine::TextLabel>(), mystery ? PLATE_WORD : PLATE_NUMBER);
  }
  SceneObject* intro = canvas.GetRuntime().FindNamed("IntroCanvas");
  if (SceneObject* title = mystery && intro ? intro->FindChild("Intro/LevelText") : nullptr) {
    UiLabels::Restyle(*title->FindComponent<engine::TextLabel>(), INTRO_WORD);
  }
}

}  // namespace brinewick
