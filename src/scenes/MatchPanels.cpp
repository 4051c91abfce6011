#include "scenes/MatchPanels.h"

#include <functional>

#include "match/ReviveAction.h"
#include "match/UImanager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapGuard.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/MatchLayout.h"
#include "services/GameConfig.h"
#include "services/RewardedAdsButton.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using engine::UiButtons;
using engine::UiLabels;
using engine::Vector3;

constexpr float PANEL_WIDTH = 900;
constexpr float VICTORY_HEIGHT = 1100;
constexpr float PANEL_HEIGHT = 1000;
constexpr engine::LabelStyle TITLE{.fontSize = 100, .width = 860};
constexpr engine::LabelStyle VICTORY_TITLE{.fontSize = 90, .width = 860};
constexpr engine::LabelStyle BIG_NUMBER{.fontSize = 110};
constexpr engine::LabelStyle REWARD{.fontSize = 100};
const engine::ButtonLook PANEL_BUTTON{.picture = "button_panel"};
// Rows of a panel, from its centre.
constexpr float TITLE_Y = 330;
constexpr float FIGURE_Y = 170;
constexpr float FIRST_BUTTON_Y = -40;
constexpr float BUTTON_STEP = 170;

// A panel of the HUD, hidden, that refuses taps for a moment after it opens: it opens under fingers
// still busy with the boats, or where the panel before it had a button.
SceneObject& Panel(Runtime& rt, const char* name, SceneObject& hudObject, const char* picture, float height) {
  SceneObject& panel = UiBoxes::Picture(rt, name, &hudObject, picture, MatchLayout::PANEL, PANEL_WIDTH, height);
  panel.AddComponent<engine::TapGuard>();
  return panel;
}

// A button call on the HUD, while the HUD lives.
std::function<void()> OnHud(UImanager& hud, void (UImanager::*action)()) {
  return [ui = engine::HandleOf(hud), action] {
    if (UImanager* live = ui.Get()) (live->*action)();
  };
}

void BuildVictory(Runtime& rt, SceneObject& hudObject, UImanager& hud) {
  SceneObject& victory = Panel(rt, "VictoryPanel", hudObject, "panel_victory", VICTORY_HEIGHT);
  UiLabels::Caption(rt, "VictoryTitle", &victory, "match.victory.title", {0, 380, 0}, VICTORY_TITLE);
  hud.reward = &UiLabels::Text(rt, "Reward", &victory, "+ 0", {0, 150, 0}, REWARD);
  UiButtons::Captioned(rt, "NextButton", &victory, "match.next", {0, -100, 0}, PANEL_BUTTON,
                       OnHud(hud, &UImanager::NextLevel));
  UiButtons::Captioned(rt, "RestartButton", &victory, "match.replay", {0, -270, 0}, PANEL_BUTTON,
                       OnHud(hud, &UImanager::RestartLevel));
  UiButtons::Captioned(rt, "MenuButton", &victory, "match.menu", {0, -440, 0}, PANEL_BUTTON,
                       OnHud(hud, &UImanager::BackMenu));
  victory.SetActive(false);
  hud.victoryPanel = &victory;
}

void BuildGameover(Runtime& rt, SceneObject& hudObject, UImanager& hud) {
  SceneObject& gameover = Panel(rt, "GameoverPanel", hudObject, "panel_gameover", PANEL_HEIGHT);
  UiLabels::Caption(rt, "GameoverTitle", &gameover, "match.gameover.title", {0, TITLE_Y, 0}, TITLE);
  UiButtons::Captioned(rt, "RestartButton", &gameover, "match.tryAgain", {0, 0, 0}, PANEL_BUTTON,
                       OnHud(hud, &UImanager::RestartLevel));
  UiButtons::Captioned(rt, "MenuButton", &gameover, "match.menu", {0, -BUTTON_STEP, 0}, PANEL_BUTTON,
                       OnHud(hud, &UImanager::BackMenu));
  gameover.SetActive(false);
  hud.gameoverPanel = &gameover;
}

void BuildRevive(Runtime& rt, SceneObject& hudObject, UImanager& hud) {
  SceneObject& ads = Panel(rt, "AdsPanel", hudObject, "panel_revive", PANEL_HEIGHT);
  UiLabels::Caption(rt, "ReviveTitle", &ads, "match.revive.title", {0, TITLE_Y, 0}, TITLE);
  UiLabels::Text(rt, "Timer_Txt", &ads, "5.0", {0, FIGURE_Y, 0}, BIG_NUMBER);
  SceneObject& video =
      UiButtons::Captioned(rt, "VideoButton", &ads, "match.watchVideo", {0, FIRST_BUTTON_Y, 0}, PANEL_BUTTON, {});
  // The match's rewarded-video button: it takes taps once a video is ready, shows it and revives when it is
  // watched to the end. ReviveAction stays beside it for a revive asked through the ads front end.
  video.AddComponent<ReviveAction>();
  video.AddComponent<RewardedAdsButton>().UseIdentifiers(
      GameConfig::Load(rt.Folders().Assets() / GameConfig::FILE_NAME));
  UiButtons::Captioned(rt, "DeclineButton", &ads, "match.noThanks", {0, FIRST_BUTTON_Y - BUTTON_STEP, 0},
                       PANEL_BUTTON, OnHud(hud, &UImanager::DeclineRevive));
  ads.SetActive(false);
  hud.adsPanel = &ads;
}

// After a watched video: a panel over the whole offer (its stopped countdown and "No thanks" are no
// longer the choice), tapped anywhere to resume; taking it also puts the offer away.
void BuildResume(Runtime& rt, SceneObject& hudObject, UImanager& hud) {
  SceneObject& resume = Panel(rt, "ReturnLifeButton", hudObject, "panel_revive", PANEL_HEIGHT);
  resume.AddComponent<engine::Button>().AddClickHandler([ui = engine::HandleOf(hud)] {
    UImanager* live = ui.Get();
    if (!live) return;
    live->adsPanel->SetActive(false);
    live->StartAnimCountDown();
  });
  UiLabels::Caption(rt, "ResumeTitle", &resume, "match.resume.title", {0, TITLE_Y, 0}, TITLE);
  // In the ring where the offer's countdown was.
  UiBoxes::Picture(rt, "ResumeLife", &resume, "hud_life", {0, FIGURE_Y, 0}, 110, 110);
  SceneObject& look = UiBoxes::Picture(rt, "ResumeButton", &resume, PANEL_BUTTON.picture, {0, FIRST_BUTTON_Y, 0},
                                       PANEL_BUTTON.width, PANEL_BUTTON.height);
  UiLabels::Caption(rt, "ResumeButton_Txt", &look, "match.resume.tap", {0, 0, 0}, PANEL_BUTTON.caption);
  resume.SetActive(false);
  hud.returnLifeButton = &resume;
}

}  // namespace

void MatchPanels::Build(SceneObject& hudObject, UImanager& hud) {
  Runtime& rt = hudObject.GetRuntime();
  BuildVictory(rt, hudObject, hud);
  BuildGameover(rt, hudObject, hud);
  BuildRevive(rt, hudObject, hud);
  BuildResume(rt, hudObject, hud);
}

}  // namespace brinewick
