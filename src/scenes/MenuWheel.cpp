#include "scenes/MenuWheel.h"

#include "config/GameConfig.h"
#include "menu/FortuneWheelManager.h"
#include "menu/SpinWheelAction.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TapGuard.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/ClickSound.h"
#include "scenes/FrameHook.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuPanels.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using engine::UiButtons;
using engine::UiLabels;
using L = MenuLayout;

// The panel hides the map more than a board's sheet does, as the wheel takes the whole screen; the
// backdrop and the prize's shade darken what they cover as a board's sheet does.
constexpr engine::Color PANEL_SHADE{0, 0, 0, 0.75f};
constexpr engine::Color SHADE{0, 0, 0, 0.55f};
constexpr float SHADE_SCALE = 4;  // over the bars of any screen too
constexpr engine::Color GOLD{1.0f, 0.851f, 0.478f, 1};
// The spin button and its caption while the wheel is locked: greyed, so it does not look pressable.
constexpr engine::Color LOCKED{0.55f, 0.55f, 0.55f, 0.8f};
constexpr engine::LabelStyle HINT{.fontSize = 50, .width = L::WHEEL_HINT_WIDTH};
constexpr engine::LabelStyle SPIN_CAPTION{.fontSize = 50, .width = 400};
constexpr engine::LabelStyle TIMER{.fontSize = 44, .width = L::TIMER_TEXT_WIDTH};
constexpr engine::LabelStyle PRIZE_TITLE{.fontSize = 56, .width = 600};
constexpr engine::LabelStyle PRIZE_AMOUNT{.fontSize = 64, .width = L::PRIZE_AMOUNT_WIDTH, .color = GOLD};

SceneObject& Shade(Runtime& rt, const char* name, SceneObject& parent, engine::Color color = SHADE) {
  return UiBoxes::Plain(rt, name, &parent, color, {0, 0, 0}, engine::Canvas::REFERENCE_WIDTH * SHADE_SCALE,
                        engine::Canvas::REFERENCE_HEIGHT * SHADE_SCALE);
}

// The backdrop of a spin and its prize: it darkens the map and the back button further and takes their
// taps while it shows, so the panel cannot be left half way through.
engine::Image& Backdrop(Runtime& rt, SceneObject& panel) {
  SceneObject& object = Shade(rt, "Backdrop", panel);
  engine::Image& image = *object.FindComponent<engine::Image>();
  image.SetEnabled(false);
  engine::Button& taps = object.AddComponent<engine::Button>();
  taps.SetInteractable(false);
  object.AddComponent<FrameHook>([image = engine::HandleOf(image), taps = engine::HandleOf(taps)] {
    if (image && taps) taps->SetEnabled(image->IsEnabled());
  });
  return image;
}

// The spin button, bound to the video; grey while locked.
engine::Button& SpinButton(Runtime& rt, SceneObject& panel, SpinWheelAction& action) {
  SceneObject& object = UiButtons::Icon(rt, "TurnButton", &panel, "menu_wheel_spin", L::WHEEL_SPIN, L::SPIN_SIZE,
                                         [action = engine::HandleOf(action)] {
                                           if (action) action->StartAds();
                                         });
  ClickSound::On(object);
  engine::Button& button = *object.FindComponent<engine::Button>();
  button.SetInteractable(false);
  engine::TextLabel& caption =
      UiLabels::Caption(rt, "Spin_Txt", &panel, "wheel.spin", L::WHEEL_SPIN_CAPTION, SPIN_CAPTION);
  object.AddComponent<FrameHook>([button = engine::HandleOf(button),
                                  picture = engine::HandleOf(*object.FindComponent<engine::Image>()),
                                  caption = engine::HandleOf(caption)] {
    if (!button || !picture || !caption) return;
    const engine::Color color = button->Interactable() ? engine::Color::White() : LOCKED;
    picture->SetColor(color);
    caption->SetColor(color);
  });
  return button;
}

// The prize popup, hidden until a spin ends: a shade over the wheel, the board, the coins won and its close.
SceneObject& PrizePopup(Runtime& rt, SceneObject& panel, FortuneWheelManager& wheel) {
  SceneObject& popup = UiBoxes::Box(rt, "PopupVincita", &panel, {0, 0, 0}, engine::Canvas::REFERENCE_WIDTH,
                                    engine::Canvas::REFERENCE_HEIGHT);
  Shade(rt, "Shade", popup);
  SceneObject& board =
      UiBoxes::Picture(rt, "Board", &popup, "menu_wheel_popup", {0, 0, 0}, L::PRIZE_WIDTH, L::PRIZE_HEIGHT);
  UiLabels::Caption(rt, "Title", &board, "wheel.won", L::PRIZE_TITLE, PRIZE_TITLE);
  wheel.coinsAmount = &UiLabels::Text(rt, "CoinsAmount", &board, "", L::PRIZE_AMOUNT, PRIZE_AMOUNT);
  MenuPanels::Close(rt, board, L::PRIZE_CLOSE, [handle = engine::HandleOf(wheel)] {
    if (handle) handle->ClosePopup();
  });
  popup.SetActive(false);
  return popup;
}

}  // namespace

std::function<void()> MenuWheel::Build(Runtime& rt, engine::TextLabel& money) {
  SceneObject& canvas = UiBoxes::Canvas(rt, "WheelCanvas", L::WHEEL_ORDER);
  SceneObject& root = UiBoxes::Box(rt, "FortuneWheel", &canvas, L::SCREEN_CENTRE, engine::Canvas::REFERENCE_WIDTH,
                                   engine::Canvas::REFERENCE_HEIGHT);
  FortuneWheelManager& wheel = root.AddComponent<FortuneWheelManager>();
  wheel.UseConfig(GameConfig::Load(rt.Folders().Assets() / GameConfig::FILE_NAME));
  SpinWheelAction& action = root.AddComponent<SpinWheelAction>();

  // The panel takes every tap that none of its buttons takes; it opens under the finger that asked.
  SceneObject& panel = Shade(rt, "WheelPanel", root, PANEL_SHADE);
  panel.AddComponent<engine::Button>().SetInteractable(false);
  panel.AddComponent<engine::TapGuard>();
  ClickSound::On(
      UiButtons::Icon(rt, "Back", &panel, "menu_icon_back", L::WHEEL_BACK, L::ICON_SIZE, MenuPanels::Hide(panel)));
  wheel.backgroundImage = &Backdrop(rt, panel);

  // How the wheel is spun, until the first spin of the visit is under way.
  wheel.CoinsDeltaText = &UiLabels::Caption(rt, "CoinsDelta", &panel, "wheel.watchToSpin", L::WHEEL_HINT, HINT);
  wheel.Circle = &UiBoxes::Picture(rt, "Circle", &panel, "menu_wheel", L::WHEEL, L::WHEEL_SIZE, L::WHEEL_SIZE);
  UiBoxes::Picture(rt, "Pointer", &panel, "menu_wheel_pointer", L::WHEEL_POINTER, L::POINTER_WIDTH, L::POINTER_HEIGHT);
  wheel.TurnButton = &SpinButton(rt, panel, action);
  SceneObject& timer =
      UiBoxes::Picture(rt, "Timer", &panel, "menu_wheel_timer", L::WHEEL_TIMER, L::TIMER_WIDTH, L::TIMER_HEIGHT);
  wheel.wheelTimer = &UiLabels::Text(rt, "WheelTimer", &timer, "", L::TIMER_TEXT, TIMER);
  wheel.popupVincita = &PrizePopup(rt, panel, wheel);
  // The balance where the map shows it, above the shades, so a prize is seen counting up.
  MenuPanels::Balance(rt, panel, L::WHEEL_COINS, money);
  panel.SetActive(false);

  return [panel = engine::HandleOf(panel)] {
    if (panel) panel->SetActive(true);
  };
}

}  // namespace brinewick
