#include "scenes/MatchScene.h"

#include <string>

#include "match/AnimLevelMystert.h"
#include "match/AnimLevelNum.h"
#include "match/AnimationManager.h"
#include "match/BackgroundHandler.h"
#include "match/Fall.h"
#include "match/FallPowerup.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "match/Player.h"
#include "match/PointScoreController.h"
#include "match/PowerupActions.h"
#include "match/PowerupBehaviour.h"
#include "match/PowerupController.h"
#include "match/PowerupCountdown.h"
#include "match/RecordManager.h"
#include "match/ReviveAction.h"
#include "match/SetSpriteMiniboat.h"
#include "match/SharkEnableColor.h"
#include "match/UImanager.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapGuard.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "scenes/MatchLayout.h"
#include "services/GameConfig.h"
#include "services/RewardedAdsButton.h"

namespace brinewick {
namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::Vector3;
using L = MatchLayout;

// The panels' dark blue, for text that sits straight on the scenery.
constexpr engine::Color PANEL_INK{0.086f, 0.188f, 0.247f, 1};

// Draw order of world sprites.
enum Layer { SEA = 0, SHARK = 1, FIGURES = 2, BOATS = 3, PASSENGERS = 4, POPUPS = 6 };

SceneObject& SpriteObject(Runtime& rt, std::string name, SceneObject* parent, std::string picture, Vector3 position,
                    int layer, bool active = true) {
  SceneObject& object = rt.CreateObject(std::move(name), parent);
  object.GetTransform().SetPosition(position);
  object.AddComponent<engine::Sprite>(std::move(picture)).SetSortingOrder(layer);
  object.SetActive(active);
  return object;
}

SceneObject& CanvasObject(Runtime& rt, std::string name, SceneObject* parent, Vector3 position, float width,
                          float height) {
  SceneObject& object = rt.CreateObject(std::move(name), parent);
  object.GetTransform().SetLocalPosition(position);
  object.AddComponent<engine::UiRect>(width, height);
  return object;
}

engine::TextLabel& Label(Runtime& rt, std::string name, SceneObject* parent, std::string text, Vector3 position,
                         int fontSize, float width = 400) {
  SceneObject& object = CanvasObject(rt, std::move(name), parent, position, width, fontSize * 1.4f);
  auto& label = object.AddComponent<engine::TextLabel>(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(engine::Color::White());
  label.SetAlignment(engine::TextLabel::Alignment::CENTER);
  return label;
}

SceneObject& ButtonObject(Runtime& rt, std::string name, SceneObject* parent, std::string caption, Vector3 position,
                          std::function<void()> onClick) {
  SceneObject& object = CanvasObject(rt, name, parent, position, 420, 140);
  object.AddComponent<engine::Image>("button_panel");
  object.AddComponent<engine::Button>().AddClickHandler(std::move(onClick));
  Label(rt, name + "_Txt", &object, std::move(caption), {0, 0, 0}, 56, 400);
  return object;
}

SceneObject& MakeCanvas(Runtime& rt, std::string name, int sortingOrder) {
  SceneObject& canvas = rt.CreateObject(std::move(name));
  canvas.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
  return canvas;
}

// The pirate figure of one grid cell: its pose and its place.
engine::Template PirateCell(int row, int column) {
  static constexpr const char* POSES[] = {"pirate_pose_top", "pirate_pose_high", "pirate_pose_low",
                                          "pirate_pose_bottom", "pirate_pose_landing"};
  return [row, column](Runtime& rt, SceneObject* parent) -> SceneObject& {
    SceneObject& pirate = rt.CreateObject("Pirate", parent);
    pirate.SetTag("Pirate");
    pirate.GetTransform().SetPosition({L::COLUMN_X[column], L::ROW_Y[row], 0});
    auto& sprite = pirate.AddComponent<engine::Sprite>(POSES[row]);
    sprite.SetSortingOrder(FIGURES);
    sprite.SetFlipX(column >= 2);  // the right half leans towards its boat
    pirate.AddComponent<Fall>();
    return pirate;
  };
}

MatrixManager::Row PirateRow(int row) {
  return {PirateCell(row, 0), PirateCell(row, 1), PirateCell(row, 2), PirateCell(row, 3)};
}

void BuildGrid(Runtime& rt) {
  SceneObject& grid = rt.CreateObject("Grid");
  auto& matrix = grid.AddComponent<MatrixManager>();
  matrix.row1 = PirateRow(0);
  matrix.row2 = PirateRow(1);
  matrix.row3 = PirateRow(2);
  matrix.row4 = PirateRow(3);
  matrix.rowDeath = PirateRow(4);
  matrix.folder = &rt.CreateObject("Pirates", &grid);
}

void BuildPowerups(Runtime& rt, SceneObject& hud) {
  SceneObject& root = rt.CreateObject("Powerups");
  auto& controller = root.AddComponent<PowerupController>();
  controller.folder = &rt.CreateObject("PowerupFolder", &root);
  auto markers = [&](int row) {
    std::array<SceneObject*, 4> cells{};
    for (int c = 0; c < 4; ++c) {
      cells[static_cast<std::size_t>(c)] = &rt.CreateObject("Cell" + std::to_string(row) + std::to_string(c), &root);
      cells[static_cast<std::size_t>(c)]->GetTransform().SetPosition({L::COLUMN_X[c], L::ROW_Y[row], 0});
    }
    return cells;
  };
  controller.foldersRiga0 = markers(0);
  controller.foldersRiga1 = markers(1);
  controller.foldersRiga2 = markers(2);
  controller.foldersRiga3 = markers(3);
  controller.foldersRiga4 = markers(4);

  // The hourglass clock of the HUD, driven by the countdown on the actions' object.
  SceneObject& clock = CanvasObject(rt, "Clock", &hud, L::CLOCK, 150, 150);
  clock.AddComponent<engine::Image>("hud_clock_back");
  SceneObject& bar = CanvasObject(rt, "RadialProgressBar", &clock, {0, 0, 0}, 150, 150);
  SceneObject& loading = CanvasObject(rt, "LoadingBar", &bar, {0, 0, 0}, 150, 150);
  auto& fill = loading.AddComponent<engine::Image>("hud_clock_fill");
  fill.SetFillMethod(engine::Image::FillMethod::RADIAL);
  Label(rt, "Countdown_Txt", &clock, "0", {0, 0, 0}, 64, 150);
  clock.SetActive(false);

  SceneObject& actionsObject = rt.CreateObject("PowerupActions", &root);
  auto& countdown = actionsObject.AddComponent<PowerupCountdown>();
  countdown.clockObject = &clock;
  auto& actions = actionsObject.AddComponent<PowerupActions>();

  PowerupActions* act = &actions;
  controller.powerups = {
      Powerup{"Life", "powerup_life", 0.1f, {[act] { act->AddLife(); }}, {}},
      Powerup{"Clessidra", "powerup_clessidra", 0, {[act] { act->SlowDownTimeStartAction(); }},
              {[act] { act->SlowDownTimeEndAction(); }}},
      Powerup{"Diamond", "powerup_diamond", 0.1f, {[act] { act->AddDiamondMoney(); }}, {}},
  };
  for (const char* picture : {"powerup_life", "powerup_clessidra", "powerup_diamond"}) {
    controller.powerupTemplates.push_back([picture](Runtime& r, SceneObject* parent) -> SceneObject& {
      SceneObject& object = r.CreateObject("Powerup", parent);
      object.SetTag("Powerup");
      object.AddComponent<engine::Sprite>(picture).SetSortingOrder(FIGURES);
      object.AddComponent<PowerupBehaviour>();
      SceneObject& target = r.CreateObject("Target", &object);
      target.GetTransform().SetLocalPosition({0, L::ROW_Y[1] - L::ROW_Y[0], 0});  // one row lower
      object.AddComponent<FallPowerup>().target = &target;
      return object;
    });
  }
}

void BuildBoats(Runtime& rt) {
  SceneObject& root = rt.CreateObject("Boats");
  auto& player = root.AddComponent<Player>();
  auto& gold = root.AddComponent<SetSpriteMiniboat>();
  gold.goldBoat = "boat_gold";
  for (int slot = 0; slot < Player::SLOTS; ++slot) {
    const float x = L::SLOT_X[static_cast<std::size_t>(slot)];
    SceneObject& boat = SpriteObject(rt, "Boat" + std::to_string(slot), &root, slot < 3 ? "boat_left" : "boat_right",
                               {x, L::BOAT_Y, 0}, BOATS, slot == 1 || slot == 4);
    player.playerBoats[static_cast<std::size_t>(slot)] = &boat;
    gold.boats.push_back(boat.FindComponent<engine::Sprite>());
    for (int place = 0; place < Player::PLACES; ++place) {
      const float offset = (place - 1.5f) * L::PASSENGER_SPACING;
      player.manInBoats[static_cast<std::size_t>(Player::PLACES * slot + place)] =
          &SpriteObject(rt, "Passenger" + std::to_string(slot) + std::to_string(place), &root, "passenger",
                  {x + offset, L::BOAT_Y + 0.25f, 0}, PASSENGERS, false);
    }
  }
  // Touches move the boats; a tap a button took never gets here.
  Player* boats = &player;
  rt.GetInput().AddTapListener(engine::HandleOf<engine::Component>(player),
                               [boats](Vector3 screen) { boats->MovePlayerTouch(screen.x); });
}

void BuildAnimations(Runtime& rt, SceneObject& hud) {
  SceneObject& root = rt.CreateObject("Animations");
  auto& animations = root.AddComponent<AnimationManager>();
  for (int i = 0; i < 2; ++i) {
    animations.bucketMan[static_cast<std::size_t>(i)] =
        &SpriteObject(rt, "BucketMan" + std::to_string(i), &root, "bucket_man_" + std::to_string(i), {0, L::BUCKET_Y, 0},
                FIGURES, i == 0);
    animations.pullerLeft[static_cast<std::size_t>(i)] = &SpriteObject(
        rt, "PullerLeft" + std::to_string(i), &root, "puller_" + std::to_string(i), {-L::PULLER_X, L::PULLER_Y, 0}, FIGURES, i == 0);
    animations.pullerRight[static_cast<std::size_t>(i)] = &SpriteObject(
        rt, "PullerRight" + std::to_string(i), &root, "puller_" + std::to_string(i), {L::PULLER_X, L::PULLER_Y, 0}, FIGURES, i == 0);
    animations.pullerRight[static_cast<std::size_t>(i)]->FindComponent<engine::Sprite>()->SetFlipX(true);
  }
  for (int i = 0; i < 3; ++i) {
    const float rise = 0.35f * static_cast<float>(i);
    animations.jumpManLeft[static_cast<std::size_t>(i)] = &SpriteObject(
        rt, "JumpLeft" + std::to_string(i), &root, "jumper_" + std::to_string(i), {-L::JUMP_X, L::SHORE_Y + rise, 0}, PASSENGERS, false);
    animations.jumpManRight[static_cast<std::size_t>(i)] = &SpriteObject(
        rt, "JumpRight" + std::to_string(i), &root, "jumper_" + std::to_string(i), {L::JUMP_X, L::SHORE_Y + rise, 0}, PASSENGERS, false);
    animations.jumpManRight[static_cast<std::size_t>(i)]->FindComponent<engine::Sprite>()->SetFlipX(true);
  }
  for (int i = 0; i < 6; ++i) {
    const float x = i < 5 ? -2.2f + 1.1f * static_cast<float>(i) : 2.2f;
    // Shark frames stay active and are shown by drawing or not, so their colour switch always works.
    SceneObject& frame = SpriteObject(rt, "Shark" + std::to_string(i), &root, "shark_sepia_" + std::to_string(i),
                                {x, L::SHARK_Y, 0}, SHARK);
    frame.FindComponent<engine::Sprite>()->SetEnabled(i == 0);
    animations.shark[static_cast<std::size_t>(i)] =
        &frame.AddComponent<SharkEnableColor>("shark_color_" + std::to_string(i));
  }
  for (int i = 0; i < 5; ++i) {
    animations.manInSea[static_cast<std::size_t>(i)] =
        &SpriteObject(rt, "ManInSea" + std::to_string(i), &root, "pirate_in_sea", {L::SEA_X[static_cast<std::size_t>(i)], L::SEA_Y, 0}, SEA, false);
  }
  engine::TextLabel& countDown = Label(rt, "CountDown", &hud, "3", L::PANEL, 260);
  countDown.SetColor(PANEL_INK);  // read against the pale sky as well as the sea
  animations.countDown = &countDown.Object();
  countDown.Object().SetActive(false);
}

void BuildBackground(Runtime& rt) {
  SceneObject& canvas = MakeCanvas(rt, "Background", -10);
  auto& background = canvas.AddComponent<BackgroundHandler>();
  for (int i = 0; i < BackgroundHandler::BACKGROUNDS; ++i) {
    SceneObject& sepia = CanvasObject(rt, "Sepia" + std::to_string(i), &canvas, {540, 960, 0}, 1080, 1920);
    sepia.AddComponent<engine::Image>("background_sepia_" + std::to_string(i));
    sepia.SetActive(false);
    background.sepiaBackground[static_cast<std::size_t>(i)] = &sepia;
  }
  for (int i = 0; i < BackgroundHandler::BACKGROUNDS; ++i) {
    SceneObject& screen = CanvasObject(rt, "Screen" + std::to_string(i), &canvas, {540, 960, 0}, 1080, 1920);
    screen.AddComponent<engine::Image>("background_" + std::to_string(i));
    screen.SetActive(false);
    background.screenBackground[static_cast<std::size_t>(i)] = &screen;
  }
  for (bool right : {false, true}) {
    SceneObject& arrow = SpriteObject(rt, right ? "RightArrow" : "LeftArrow", nullptr, right ? "arrow_right" : "arrow_left",
                                {right ? 1.6f : -1.6f, L::ARROW_Y, 0}, POPUPS);
    auto* sprite = arrow.FindComponent<engine::Sprite>();
    sprite->SetColor(sprite->GetColor().WithAlpha(0));
    (right ? background.rightArrow : background.leftArrow) = sprite;
  }
}

// The HUD canvas with its counters, panels and the popup template; returns the HUD's object.
SceneObject& BuildHud(Runtime& rt, SceneObject& canvas, bool mystery) {
  SceneObject& hudObject = rt.CreateObject("HUD", &canvas);
  auto& hud = hudObject.AddComponent<UImanager>();
  for (int i = 0; i < 5; ++i) {
    SceneObject& icon = CanvasObject(rt, "Life" + std::to_string(i), &hudObject,
                                     L::LIVES_ORIGIN + Vector3{L::LIFE_SPACING * static_cast<float>(i), 0, 0}, 80, 80);
    icon.AddComponent<engine::Image>("hud_life");
    icon.SetActive(false);
    hud.lifes.push_back(&icon);
  }
  CanvasObject(rt, "PirateCounterIcon", &hudObject, L::COUNTER_ICON, 54, 72).AddComponent<engine::Image>("passenger");
  hud.pirateRemainingText = &Label(rt, "PirateCounter", &hudObject, "0", L::COUNTER, 72, L::COUNTER_WIDTH);
  hud.pirateRemainingText->SetAlignment(engine::TextLabel::Alignment::LEFT);
  CanvasObject(rt, "CoinsIcon", &hudObject, L::COIN_ICON, 72, 72).AddComponent<engine::Image>("hud_coin");
  hud.money = &Label(rt, "Coins", &hudObject, "0", L::COINS, 56, L::COINS_WIDTH);
  hud.money->SetAlignment(engine::TextLabel::Alignment::RIGHT);
  SceneObject& icon = CanvasObject(rt, "PowerupIcon", &hudObject, L::POWERUP_ICON, 110, 110);
  hud.powerupImage = &icon.AddComponent<engine::Image>();
  icon.SetActive(false);
  hud.clessidraSprite = "powerup_clessidra";

  UImanager* ui = &hud;
  SceneObject& victory = CanvasObject(rt, "VictoryPanel", &hudObject, L::PANEL, 900, 1100);
  victory.AddComponent<engine::Image>("panel_victory");
  victory.AddComponent<engine::TapGuard>();  // it opens under fingers still busy with the boats
  Label(rt, "VictoryTitle", &victory, "Level complete!", {0, 380, 0}, 90, 860);
  hud.reward = &Label(rt, "Reward", &victory, "+ 0", {0, 150, 0}, 100);
  ButtonObject(rt, "NextButton", &victory, "Next", {0, -100, 0}, [ui] { ui->NextLevel(); });
  ButtonObject(rt, "RestartButton", &victory, "Replay", {0, -270, 0}, [ui] { ui->RestartLevel(); });
  ButtonObject(rt, "MenuButton", &victory, "Menu", {0, -440, 0}, [ui] { ui->BackMenu(); });
  victory.SetActive(false);
  hud.victoryPanel = &victory;

  SceneObject& gameover = CanvasObject(rt, "GameoverPanel", &hudObject, L::PANEL, 900, 1000);
  gameover.AddComponent<engine::Image>("panel_gameover");
  gameover.AddComponent<engine::TapGuard>();  // "Menu" opens where "No thanks" was tapped
  Label(rt, "GameoverTitle", &gameover, "Game over", {0, 330, 0}, 100, 860);
  ButtonObject(rt, "RestartButton", &gameover, "Try again", {0, 0, 0}, [ui] { ui->RestartLevel(); });
  ButtonObject(rt, "MenuButton", &gameover, "Menu", {0, -170, 0}, [ui] { ui->BackMenu(); });
  gameover.SetActive(false);
  hud.gameoverPanel = &gameover;

  SceneObject& ads = CanvasObject(rt, "AdsPanel", &hudObject, L::PANEL, 900, 1000);
  ads.AddComponent<engine::Image>("panel_revive");
  ads.AddComponent<engine::TapGuard>();
  Label(rt, "ReviveTitle", &ads, "Revive?", {0, 330, 0}, 100, 860);
  Label(rt, "Timer_Txt", &ads, "5.0", {0, 170, 0}, 110);
  SceneObject& video = ButtonObject(rt, "VideoButton", &ads, "Watch a video", {0, -40, 0}, {});
  // The match's rewarded-video button: it takes taps once a video is ready, shows it and revives when it is
  // watched to the end. ReviveAction stays beside it for a revive asked through the ads front end.
  video.AddComponent<ReviveAction>();
  video.AddComponent<RewardedAdsButton>().UseIdentifiers(
      GameConfig::Load(rt.Folders().Assets() / GameConfig::FILE_NAME));
  ButtonObject(rt, "DeclineButton", &ads, "No thanks", {0, -210, 0}, [ui] { ui->DeclineRevive(); });
  ads.SetActive(false);
  hud.adsPanel = &ads;

  // After a watched video: a panel over the whole offer (its stopped countdown and "No thanks" are no
  // longer the choice), tapped anywhere to resume; taking it also puts the offer away.
  SceneObject& resume = CanvasObject(rt, "ReturnLifeButton", &hudObject, L::PANEL, 900, 1000);
  resume.AddComponent<engine::Image>("panel_revive");
  resume.AddComponent<engine::TapGuard>();
  resume.AddComponent<engine::Button>().AddClickHandler([ui] {
    ui->adsPanel->SetActive(false);
    ui->StartAnimCountDown();
  });
  Label(rt, "ResumeTitle", &resume, "Lives refilled", {0, 330, 0}, 100, 860);
  // In the ring where the offer's countdown was.
  CanvasObject(rt, "ResumeLife", &resume, {0, 170, 0}, 110, 110).AddComponent<engine::Image>("hud_life");
  SceneObject& resumeLook = CanvasObject(rt, "ResumeButton", &resume, {0, -40, 0}, 420, 140);
  resumeLook.AddComponent<engine::Image>("button_panel");
  Label(rt, "ResumeButton_Txt", &resumeLook, "Tap to resume", {0, 0, 0}, 56, 400);
  resume.SetActive(false);
  hud.returnLifeButton = &resume;

  if (mystery) {
    auto& record = hudObject.AddComponent<RecordManager>();
    CanvasObject(rt, "RecordIcon", &hudObject, L::RECORD_ICON, 72, 72).AddComponent<engine::Image>("hud_best");
    record.recordText = &Label(rt, "Record", &hudObject, "0", L::RECORD, 56, L::COUNTER_WIDTH);
    record.recordText->SetAlignment(engine::TextLabel::Alignment::LEFT);
  }

  // Coin popups live in the world, where the coins were earned.
  hud.scoreFolder = &rt.CreateObject("Scores");
  hud.scoreTemplate = [](Runtime& r, SceneObject* parent) -> SceneObject& {
    SceneObject& popup = r.CreateObject("Score", parent);
    popup.GetTransform().SetLocalScale({0.01f, 0.01f, 1});  // canvas-sized text in world units
    auto& text = popup.AddComponent<engine::TextLabel>("+0");
    text.SetFontSize(46);  // "+30" at twice this size still fits beside a shore
    text.SetColor({1.0f, 0.84f, 0.2f, 1});
    text.SetAlignment(engine::TextLabel::Alignment::CENTER);
    text.SetKeptOnScreen(true);  // at a shore, or a diamond's "+1,000" beside the edge, at its twice-size peak
    popup.AddComponent<PointScoreController>().scoreText = &text;
    popup.SetActive(false);
    return popup;
  };
  return hudObject;
}

void BuildIntro(Runtime& rt, SceneObject& canvas, bool mystery) {
  SceneObject& joypad = CanvasObject(rt, "Joypad", &canvas, L::JOYPAD, 1080, 320);
  joypad.AddComponent<engine::Image>("control_panel");
  engine::TextLabel& padText = Label(rt, "JoypadLevel", &joypad, "", {0, 0, 0}, 64);

  SceneObject& introCanvas = MakeCanvas(rt, "IntroCanvas", 20);
  SceneObject& intro = CanvasObject(rt, "Intro", &introCanvas, {540, 1100, 0}, 700, 400);
  intro.AddComponent<engine::FadeGroup>();
  intro.AddComponent<engine::Image>(mystery ? "intro_mystery" : "intro_level");
  engine::TextLabel& levelText = Label(rt, "LevelText", &intro, "", {0, -40, 0}, 140, 640);
  AnimLevelNum& anim = mystery ? intro.AddComponent<AnimLevelMystert>() : intro.AddComponent<AnimLevelNum>();
  if (!mystery) {
    anim.levelText = &levelText;
    anim.levelTextJoypad = &padText;
  } else {
    levelText.SetText("Mystery");
    padText.SetText("Mystery");
  }
  anim.joypad = &joypad;
  anim.UI_Canvas = &canvas;
}

}  // namespace

void MatchScene::Build(Runtime& runtime) {
  const bool mystery = runtime.ActiveSceneName() != "Game";
  // The match rules come first: every other piece reads them when it is created.
  runtime.CreateObject("LevelManager").AddComponent<LevelManager>();
  SceneObject& canvas = MakeCanvas(runtime, "UI_Canvas", 10);
  SceneObject& hud = BuildHud(runtime, canvas, mystery);
  BuildBackground(runtime);
  BuildGrid(runtime);
  BuildPowerups(runtime, hud);
  BuildBoats(runtime);
  BuildAnimations(runtime, hud);
  BuildIntro(runtime, canvas, mystery);
}

}  // namespace brinewick
