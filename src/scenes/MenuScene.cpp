/*
 * Builds the menu scene from its parts and hands the menu manager the widgets it works with. The
 * order matters: the manager and its money label come first, because the dock, the wheel and the
 * shop are built on them. The rate box, the tutorial and the shop canvas are stored in the manager
 * last. Button actions reach the components through CallOn or through handles, and the app's quit
 * function and developer flag come in with the hooks.
 */
#include "scenes/MenuScene.h"

#include <functional>
#include <utility>

#include "config/GameConfig.h"
#include "menu/GameEvents.h"
#include "menu/MenuManager.h"
#include "menu/RateBox.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/CallOn.h"
#include "scenes/ClickSound.h"
#include "scenes/MenuLanguage.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuMap.h"
#include "scenes/MenuPanels.h"
#include "scenes/MenuShop.h"
#include "scenes/MenuTutorial.h"
#include "scenes/MenuWheel.h"
#include "scenes/SceneFader.h"

namespace brinewick {
namespace {

using engine::Handle;
using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using engine::UiButtons;
using engine::UiLabels;
using L = MenuLayout;

// Same size and width as the style MenuPanels uses for its balance copies, so the two look alike;
// change them together.
constexpr engine::LabelStyle BALANCE{.fontSize = 52, .width = L::COINS_NUMBER_WIDTH};
constexpr engine::LabelStyle RATE_TITLE{.fontSize = 52, .width = 760};
constexpr engine::LabelStyle RATE_MESSAGE{.fontSize = 44, .width = 760};

// The component sits on the sheet itself, so it is switched on and off together with the prompt.
// The three plates call its methods; only the first one is primary.
RateBox& BuildRateBox(Runtime& rt, SceneObject& canvas) {
  SceneObject& sheet = MenuPanels::Sheet(rt, "RateBox", canvas, "menu_rate_panel", L::RATE_WIDTH, L::RATE_HEIGHT);
  SceneObject& board = *sheet.FindChild("Board");
  RateBox& rate = sheet.AddComponent<RateBox>();
  rate.packageId = GameConfig::Load(rt.Folders().Assets() / GameConfig::FILE_NAME).packageId;
  // The function keeps a plain pointer to the runtime, so the runtime must outlive the rate box.
  rate.openUrl = [runtime = &rt](const std::string& url) { runtime->GetServices().Links().Open(url); };
  UiLabels::Caption(rt, "Title", &board, "menu.rate.title", L::RATE_TITLE, RATE_TITLE);
  UiLabels::Caption(rt, "Message", &board, "menu.rate.message", L::RATE_MESSAGE, RATE_MESSAGE);
  MenuPanels::Plate(rt, "RateNow", board, "menu.rate.now", L::RATE_NOW, true, CallOn(rate, &RateBox::RateNowButton));
  MenuPanels::Plate(rt, "Later", board, "menu.rate.later", L::RATE_LATER, false, CallOn(rate, &RateBox::LaterButton));
  MenuPanels::Plate(rt, "NoThanks", board, "menu.rate.no", L::RATE_NO, false, CallOn(rate, &RateBox::NoThanksButton));
  sheet.SetActive(false);
  return rate;
}

// The arrays below run in parallel with DOCK_X: one index picks the action, name, icon, sound rule
// and place. Index 1, for example, is the wheel: it stands at x 330 and runs openWheel. A new
// button needs an entry in each array and in DOCK_X, whose size sets the loop.
void BuildDock(Runtime& rt, SceneObject& canvas, MenuManager& menu, GameEvents& events,
               std::function<void()> openWheel) {
  const std::function<void()> actions[] = {CallOn(menu, &MenuManager::EnablePerkMenu), std::move(openWheel),
                                           CallOn(menu, &MenuManager::ShowLeaderboard),
                                           CallOn(menu, &MenuManager::ShowAchievements), CallOn(events, &GameEvents::CloseApp)};
  const char* names[] = {"Perks", "Wheel", "Leaderboard", "Achievements", "Quit"};
  const char* icons[] = {"menu_icon_perks", "menu_wheel", "menu_icon_leaderboard", "menu_icon_achievements",
                         "menu_icon_quit"};
  const bool clicksItself[] = {false, false, true, true, false};  // the services' views click as they open
  for (std::size_t i = 0; i < L::DOCK_X.size(); ++i) {
    SceneObject& icon =
        UiButtons::Icon(rt, names[i], &canvas, icons[i], {L::DOCK_X[i], L::DOCK_Y, 0}, L::ICON_SIZE, actions[i]);
    // Adding the sound to the other two as well would make them click twice.
    if (!clicksItself[i]) ClickSound::On(icon);
  }
}

}  // namespace

void MenuScene::Build(Runtime& runtime, const AppHooks& hooks) {
  GameEvents& events = runtime.CreateObject("GameEvents").AddComponent<GameEvents>();
  // The dock's quit button ends here: it calls CloseApp on this component, which has the app's own
  // quit function to hand.
  events.quit = hooks.quit;
  SceneObject& canvas = UiBoxes::Canvas(runtime, "MenuCanvas", L::MAP_ORDER);
  UiBoxes::Picture(runtime, "Background", &canvas, "menu_background", L::SCREEN_CENTRE, engine::Canvas::REFERENCE_WIDTH,
                   engine::Canvas::REFERENCE_HEIGHT);
  MenuMap::BuildBoxes(canvas);

  MenuManager& menu = runtime.CreateObject("MenuManager", &canvas).AddComponent<MenuManager>();
  SceneObject& coins =
      UiBoxes::Picture(runtime, "Coins", &canvas, "menu_coin_frame", L::COINS, L::COINS_WIDTH, L::COINS_HEIGHT);
  // Set before the calls below, which dereference it. The label starts empty, and the wheel and
  // the shop are given the same label to work from.
  menu.money = &UiLabels::Text(runtime, "Money_Txt", &coins, "", L::COINS_NUMBER, BALANCE);
  MenuPanels::FitBalance(*menu.money);
  // MenuWheel::Build runs first, as an argument, and returns the function that the dock's second
  // button calls.
  BuildDock(runtime, canvas, menu, events, MenuWheel::Build(runtime, *menu.money));
  MenuLanguage::Build(canvas);
  // The slides again, on the way to the tutorial.
  ClickSound::On(UiButtons::Icon(runtime, "TutorialButton", &canvas, "menu_icon_play", L::TUTORIAL, L::ICON_SIZE,
                                 [menu = engine::HandleOf(menu)] {
                                   // The slides are built further down, so the pointer is read at
                                   // the tap and not when the button is made. If it is still null,
                                   // the tap does nothing.
                                   if (menu && menu->tutorial) menu->tutorial->SetActive(true);
                                 }));
  // The free coins button is created only for a developer run; otherwise the object does not exist
  // at all, rather than being hidden.
  if (hooks.developer) {
    ClickSound::On(MenuPanels::Plate(runtime, "FreeCoins", canvas, "menu.freeCoins", L::FREE_COINS, false,
                                     CallOn(menu, &MenuManager::AddMoney)));
  }

  MenuMap::BuildBuyPanel(canvas);
  menu.rateBox = &BuildRateBox(runtime, canvas);
  menu.tutorial = &MenuTutorial::Build(runtime, canvas);
  // The shop comes back as a canvas and not as a sheet, because it has its own canvas with sorting
  // order 15, above the map's 0, and is shown by enabling that canvas.
  menu.perkCanvas = &MenuShop::Build(runtime, menu, *menu.money);
  SceneFader::Add(runtime);
}

}  // namespace brinewick
