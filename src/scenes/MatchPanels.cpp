#include "scenes/MatchPanels.h"

#include <string>

#include "config/GameConfig.h"
#include "match/ReviveAction.h"
#include "match/UImanager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelEntrance.h"
#include "platform/ui/TapGuard.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"
#include "scenes/CallOn.h"
#include "scenes/ClickSound.h"
#include "scenes/MatchLayout.h"
#include "services/RewardedAdsButton.h"
#include "services/ShareButton.h"

namespace brinewick {
namespace {

using engine::Canvas;
using engine::Runtime;
using engine::SceneObject;
using engine::UiBoxes;
using engine::UiButtons;
using engine::UiLabels;
using engine::Vector3;
using Align = engine::TextLabel::Alignment;

constexpr int PANEL_SORTING_ORDER = 15;  // over the HUD and the control panel, under the level intro
constexpr float PANEL_WIDTH = 900;
constexpr float END_HEIGHT = 1100;
constexpr float REVIVE_HEIGHT = 900;
// The dimming behind a panel: large enough to cover any screen the canvas is stretched over.
constexpr engine::Color BACKDROP{0.02f, 0.05f, 0.08f, 0.6f};
constexpr float BACKDROP_SIZE = 3 * Canvas::REFERENCE_HEIGHT;
constexpr engine::Color GOLD{1.0f, 0.85f, 0.35f, 1};
constexpr engine::Color INK{0.086f, 0.188f, 0.247f, 1};

constexpr engine::LabelStyle TITLE{.fontSize = 72, .width = 740};
constexpr engine::LabelStyle ROW_CAPTION{.fontSize = 42, .width = 480, .alignment = Align::LEFT};
constexpr engine::LabelStyle ROW_VALUE{.fontSize = 52, .width = 258, .color = GOLD, .alignment = Align::RIGHT};
constexpr engine::LabelStyle REWARD{.fontSize = 84, .width = 400};
constexpr engine::LabelStyle NEW_BEST{.fontSize = 56, .width = 640, .color = GOLD};
constexpr engine::LabelStyle TIMER{.fontSize = 90, .width = 180};
const engine::ButtonLook PRIMARY{.picture = "button_primary", .width = 500, .height = 160,
                                 .caption = {.fontSize = 54, .width = 430}};
const engine::ButtonLook SECONDARY{.picture = "button_secondary", .width = 380, .height = 116,
                                   .caption = {.fontSize = 44, .width = 320}};
const engine::ButtonLook SHARE{.picture = "button_panel", .width = 380, .height = 116,
                               .caption = {.fontSize = 44, .width = 320}};

// Rows of the victory and game-over panels, from their centre.
constexpr float TITLE_Y = 380;
constexpr float VICTORY_ROWS_Y = 230;
constexpr float GAMEOVER_ROWS_Y = 150;
constexpr float ROW_STEP = 90;
constexpr float ROW_CAPTION_X = -134;
constexpr float ROW_VALUE_X = 245;
constexpr float REWARD_Y = 33;
constexpr float NEW_BEST_Y = -5;
constexpr float FIRST_BUTTON_Y = -130;
constexpr float SECOND_BUTTON_Y = -280;
// A level's game over has no badge and no share place: its buttons spread down into their room.
constexpr float LEVEL_GAMEOVER_BUTTONS_DROP = 50;
constexpr float PAIR_X = 200;
constexpr float SHARE_Y = -410;
// Rows of the revive offer and the resume panel.
constexpr float REVIVE_TITLE_Y = 300;
constexpr float RING_Y = 90;
constexpr float VIDEO_Y = -140;
constexpr float DECLINE_Y = -300;
constexpr float RESUME_LIFE_SIZE = 140;

// A panel, hidden, over a backdrop that dims the match while it is shown. It enters with a short grow
// and fade, and refuses taps for a moment after it opens: it opens under fingers still busy with the
// boats, or where the panel before it had a button. The resume panel comes over the offer, whose backdrop
// already dims the match, so it has none of its own.
SceneObject& Panel(Runtime& rt, const char* name, SceneObject& canvas, const char* picture, float height,
                   bool backdrop = true) {
  SceneObject* dim = nullptr;
  if (backdrop) {
    dim = &UiBoxes::Plain(rt, std::string(name) + "Backdrop", &canvas, BACKDROP, MatchLayout::PANEL, BACKDROP_SIZE,
                          BACKDROP_SIZE);
    dim->SetActive(false);
  }
  SceneObject& panel = UiBoxes::Picture(rt, name, &canvas, picture, MatchLayout::PANEL, PANEL_WIDTH, height);
  panel.AddComponent<engine::TapGuard>();
  panel.AddComponent<engine::PanelEntrance>(dim);
  return panel;
}

// A stat row: its caption at the left, its number (written when the panel opens) at the right.
engine::TextLabel& Row(Runtime& rt, SceneObject& panel, const char* name, std::string_view key, float y) {
  UiLabels::Caption(rt, std::string(name) + "Caption", &panel, key, {ROW_CAPTION_X, y, 0}, ROW_CAPTION);
  return UiLabels::Text(rt, name, &panel, "0", {ROW_VALUE_X, y, 0}, ROW_VALUE);
}

// The share button: the screen with its record to the share sheet, hidden until a panel shows a record.
SceneObject& RecordShareButton(Runtime& rt, SceneObject& panel) {
  SceneObject& share =
      ClickSound::On(UiButtons::Captioned(rt, "ShareButton", &panel, "match.share", {0, SHARE_Y, 0}, SHARE, {}));
  share.AddComponent<ShareButton>();
  share.SetActive(false);
  return share;
}

void BuildVictory(Runtime& rt, SceneObject& canvas, UImanager& hud) {
  SceneObject& victory = Panel(rt, "VictoryPanel", canvas, "panel_victory", END_HEIGHT);
  UiLabels::Caption(rt, "VictoryTitle", &victory, "match.victory.title", {0, TITLE_Y, 0}, TITLE);
  hud.victoryRescued = &Row(rt, victory, "Rescued", "match.rescued", VICTORY_ROWS_Y);
  hud.victoryEarned = &Row(rt, victory, "Earned", "match.coinsEarned", VICTORY_ROWS_Y - ROW_STEP);
  hud.reward = &UiLabels::Text(rt, "Reward", &victory, "+ 0", {0, REWARD_Y, 0}, REWARD);
  ClickSound::On(UiButtons::Captioned(rt, "NextButton", &victory, "match.next", {0, FIRST_BUTTON_Y, 0}, PRIMARY,
                                      CallOn(hud, &UImanager::NextLevel)));
  ClickSound::On(UiButtons::Captioned(rt, "RestartButton", &victory, "match.replay", {-PAIR_X, SECOND_BUTTON_Y, 0},
                                      SECONDARY, CallOn(hud, &UImanager::RestartLevel)));
  UiButtons::Captioned(rt, "MenuButton", &victory, "match.menu", {PAIR_X, SECOND_BUTTON_Y, 0}, SECONDARY,
                       CallOn(hud, &UImanager::BackMenu));
  hud.victoryShare = &RecordShareButton(rt, victory);
  victory.SetActive(false);
  hud.victoryPanel = &victory;
}

// A numbered level's game over tells the rescued out of the quota and the coins earned; the Mystery one
// the run's rescues and the best, with a badge when the run set it.
void BuildGameover(Runtime& rt, SceneObject& canvas, UImanager& hud, bool mystery) {
  SceneObject& gameover = Panel(rt, "GameoverPanel", canvas, "panel_gameover", END_HEIGHT);
  UiLabels::Caption(rt, "GameoverTitle", &gameover, "match.gameover.title", {0, TITLE_Y, 0}, TITLE);
  hud.gameoverRescued = &Row(rt, gameover, "Rescued", "match.rescued", GAMEOVER_ROWS_Y);
  if (mystery) {
    hud.gameoverBest = &Row(rt, gameover, "Best", "match.best", GAMEOVER_ROWS_Y - ROW_STEP);
    engine::TextLabel& badge =
        UiLabels::Caption(rt, "NewBest", &gameover, "match.newBest", {0, NEW_BEST_Y, 0}, NEW_BEST);
    badge.SetOutline(5, INK);
    badge.Object().SetActive(false);
    hud.newBestBadge = &badge.Object();
    hud.gameoverShare = &RecordShareButton(rt, gameover);
  } else {
    hud.gameoverEarned = &Row(rt, gameover, "Earned", "match.coinsEarned", GAMEOVER_ROWS_Y - ROW_STEP);
  }
  const float drop = mystery ? 0 : LEVEL_GAMEOVER_BUTTONS_DROP;
  ClickSound::On(UiButtons::Captioned(rt, "RestartButton", &gameover, "match.tryAgain", {0, FIRST_BUTTON_Y - drop, 0},
                                      PRIMARY, CallOn(hud, &UImanager::RestartLevel)));
  UiButtons::Captioned(rt, "MenuButton", &gameover, "match.menu", {0, SECOND_BUTTON_Y - 2 * drop, 0}, SECONDARY,
                       CallOn(hud, &UImanager::BackMenu));
  gameover.SetActive(false);
  hud.gameoverPanel = &gameover;
}

void BuildRevive(Runtime& rt, SceneObject& canvas, UImanager& hud) {
  SceneObject& ads = Panel(rt, "AdsPanel", canvas, "panel_revive", REVIVE_HEIGHT);
  UiLabels::Caption(rt, "ReviveTitle", &ads, "match.revive.title", {0, REVIVE_TITLE_Y, 0}, TITLE);
  // On the solid disc inside the buoy, clear of its stripes.
  UiLabels::Text(rt, "Timer_Txt", &ads, "5.0", {0, RING_Y, 0}, TIMER);
  SceneObject& video =
      ClickSound::On(UiButtons::Captioned(rt, "VideoButton", &ads, "match.watchVideo", {0, VIDEO_Y, 0}, PRIMARY, {}));
  // The match's rewarded-video button: it takes taps once a video is ready, shows it and revives when it is
  // watched to the end. ReviveAction stays beside it for a revive asked through the ads front end.
  video.AddComponent<ReviveAction>();
  video.AddComponent<RewardedAdsButton>().UseIdentifiers(
      GameConfig::Load(rt.Folders().Assets() / GameConfig::FILE_NAME));
  ClickSound::On(UiButtons::Captioned(rt, "DeclineButton", &ads, "match.noThanks", {0, DECLINE_Y, 0}, SECONDARY,
                                      CallOn(hud, &UImanager::DeclineRevive)));
  ads.SetActive(false);
  hud.adsPanel = &ads;
}

// After a watched video: a panel over the whole offer (its stopped countdown and "No thanks" are no
// longer the choice), tapped anywhere to resume; taking it also puts the offer away.
void BuildResume(Runtime& rt, SceneObject& canvas, UImanager& hud) {
  SceneObject& resume = Panel(rt, "ReturnLifeButton", canvas, "panel_revive", REVIVE_HEIGHT, false);
  resume.AddComponent<engine::Button>().AddClickHandler(hud, [&hud] {
    hud.adsPanel->SetActive(false);
    hud.StartAnimCountDown();
  });
  UiLabels::Caption(rt, "ResumeTitle", &resume, "match.resume.title", {0, REVIVE_TITLE_Y, 0}, TITLE);
  // On the disc where the offer's countdown was.
  UiBoxes::Picture(rt, "ResumeLife", &resume, "hud_life", {0, RING_Y, 0}, RESUME_LIFE_SIZE, RESUME_LIFE_SIZE);
  SceneObject& look =
      UiBoxes::Picture(rt, "ResumeButton", &resume, PRIMARY.picture, {0, VIDEO_Y, 0}, PRIMARY.width, PRIMARY.height);
  UiLabels::Caption(rt, "ResumeButton_Txt", &look, "match.resume.tap", {0, 0, 0}, PRIMARY.caption);
  resume.SetActive(false);
  hud.returnLifeButton = &resume;
}

}  // namespace

void MatchPanels::Build(SceneObject& hudObject, UImanager& hud, bool mystery) {
  Runtime& rt = hudObject.GetRuntime();
  SceneObject& canvas = UiBoxes::Canvas(rt, "PanelCanvas", PANEL_SORTING_ORDER);
  BuildVictory(rt, canvas, hud);
  BuildGameover(rt, canvas, hud, mystery);
  BuildRevive(rt, canvas, hud);
  BuildResume(rt, canvas, hud);
}

}  // namespace brinewick
