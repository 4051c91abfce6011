#include "match/AnimationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "match/Player.h"
#include "match/PointScoreController.h"
#include "match/SharkEnableColor.h"
#include "match/UImanager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "match/RulesRun.h"

using namespace brinewick;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr Vector3 JUMP_LEFT_LANDING{-2.7f, -2.2f, 0};
constexpr Vector3 JUMP_RIGHT_LANDING{2.7f, -1.5f, 0};

SceneObject& Figure(engine::Runtime& rt, const std::string& name, SceneObject& parent, bool shown) {
  SceneObject& object = rt.CreateObject(name, &parent);
  object.AddComponent<engine::SpriteRenderer>(name);
  object.SetActive(shown);
  return object;
}

// The animations with every sprite set they drive, the boats whose passengers jump, and (in the match
// scenes) the HUD that shows the coin popups and counters.
void BuildAnimations(engine::Runtime& rt, bool withHud) {
  if (withHud) {
    SceneObject& hudObject = rt.CreateObject("HUD");
    UImanager& hud = hudObject.AddComponent<UImanager>();
    for (int i = 0; i < 5; ++i) hud.lifes.push_back(&Figure(rt, "Life", hudObject, false));
    hud.pirateRemainingText = &rt.CreateObject("Pirates", &hudObject).AddComponent<engine::TextLabel>();
    hud.money = &rt.CreateObject("Money", &hudObject).AddComponent<engine::TextLabel>();
    hud.scoreFolder = &rt.CreateObject("Scores", &hudObject);
    hud.scoreTemplate = [](engine::Runtime& r, SceneObject* parent) -> SceneObject& {
      SceneObject& popup = r.CreateObject("Score", parent);
      popup.SetActive(false);
      popup.AddComponent<PointScoreController>().scoreText = &popup.AddComponent<engine::TextLabel>();
      return popup;
    };
  }

  SceneObject& boats = rt.CreateObject("Boats");
  Player& player = boats.AddComponent<Player>();
  for (int slot = 0; slot < Player::SLOTS; ++slot) {
    player.playerBoats[static_cast<std::size_t>(slot)] =
        &Figure(rt, "Boat" + std::to_string(slot), boats, slot == 1 || slot == 4);
    for (int place = 0; place < Player::PLACES; ++place) {
      player.manInBoats[static_cast<std::size_t>(Player::PLACES * slot + place)] =
          &Figure(rt, "Passenger" + std::to_string(slot) + std::to_string(place), boats, false);
    }
  }

  SceneObject& root = rt.CreateObject("Animations");
  AnimationManager& anim = root.AddComponent<AnimationManager>();
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i);
    anim.bucketMan[i] = &Figure(rt, "Bucket" + n, root, i == 0);
    anim.pullerLeft[i] = &Figure(rt, "PullerLeft" + n, root, i == 0);
    anim.pullerRight[i] = &Figure(rt, "PullerRight" + n, root, i == 0);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    anim.jumpManLeft[i] = &Figure(rt, "JumpLeft" + n, root, false);
    anim.jumpManRight[i] = &Figure(rt, "JumpRight" + n, root, false);
    const float rise = 0.35f * static_cast<float>(i);
    anim.jumpManLeft[i]->GetTransform().SetPosition(JUMP_LEFT_LANDING + Vector3{0, rise, 0});
    anim.jumpManRight[i]->GetTransform().SetPosition(JUMP_RIGHT_LANDING - Vector3{0, 0.35f * 2 - rise, 0});
  }
  for (std::size_t i = 0; i < 6; ++i) {
    // Every frame's object stays active; only frame 0 of the idle cycle is drawn at first.
    SceneObject& frame = rt.CreateObject("Shark" + std::to_string(i), &root);
    frame.AddComponent<engine::SpriteRenderer>("shark_sepia_" + std::to_string(i)).SetEnabled(i == 0);
    anim.shark[i] = &frame.AddComponent<SharkEnableColor>("shark_color_" + std::to_string(i));
  }
  for (std::size_t i = 0; i < 5; ++i) anim.manInSea[i] = &Figure(rt, "ManInSea" + std::to_string(i), root, false);
  SceneObject& countDown = rt.CreateObject("CountDown", &root);
  countDown.AddComponent<engine::TextLabel>().SetColor({1, 0.5f, 0.25f, 0.2f});
  countDown.SetActive(false);
  anim.countDown = &countDown;
}

std::vector<int> Shown(const auto& objects) {
  std::vector<int> shown;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->ActiveFlag()) shown.push_back(static_cast<int>(i));
  }
  return shown;
}

struct Animations : ::testing::Test {
  using RulesRun = matchtest::RulesRun;
  RulesRun run;

  Animations() { AnimationManager::count = 0; }

  // A numbered level (or the Mystery mode), started: the boats have built their passenger grid.
  void StartMatch(const std::string& scene = "Game", int level = 1) {
    run.Store().actualLevel = level;
    run.Load(scene, [](engine::Runtime& rt) { BuildAnimations(rt, true); });
    run.runtime.Step(RulesRun::FRAME);
  }

  AnimationManager& Anim() const { return *run.runtime.FindComponentInScene<AnimationManager>(); }
  Player& Boats() const { return *run.runtime.FindComponentInScene<Player>(); }
  UImanager& Hud() const { return *UImanager::link; }
  std::vector<int> SharkShown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < Anim().shark.size(); ++i) {
      if (Anim().shark[i]->IsShown()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  std::vector<std::string> SharkPictures() const {
    std::vector<std::string> pictures;
    for (const SharkEnableColor* frame : Anim().shark) pictures.push_back(frame->spriteRenderer->Picture());
    return pictures;
  }
  static std::vector<std::string> Pictures(const std::string& prefix) {
    std::vector<std::string> pictures;
    for (int i = 0; i < 6; ++i) pictures.push_back(prefix + std::to_string(i));
    return pictures;
  }
  bool Passenger(int slot, int place) const {
    return Boats().GetManBoats()[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)]->ActiveFlag();
  }
  // Boards `passengers` on `boat` where the boats start, then moves that boat to its shore.
  void ArriveAtShore(const std::string& boat, int passengers) {
    for (int i = 0; i < passengers; ++i) Boats().AddPirateOnBoard(boat);
    run.Rules().isGame = true;
    const float touchX = boat == "One" ? 100.0f : 1000.0f;
    Boats().MovePlayerTouch(touchX);
    if (boat == "Two") Boats().MovePlayerTouch(touchX);  // from slot 4, two steps to the right shore
  }
  int AchievementSteps() {
    const auto achievements = run.runtime.LocalServices().Achievements();
    const auto it = achievements.find(MyGameServices::instance->pirateCountAchievementId);
    return it == achievements.end() ? 0 : static_cast<int>(it->second.steps);
  }
};

// ---- set-up ---------------------------------------------------------------------------------------------

TEST_F(Animations, SharkSpeedShrinksWithTheLevelNumberAndIsFixedInTheTutorial) {
  struct Case {
    const char* scene;
    int levelNumber;
    float sharkSpeed;
  };
  for (const Case& c : {Case{"Game", 1, 0.58f}, Case{"Game", 10, 0.40f}, Case{"Mystery", 11, 0.38f},
                        Case{"Mystery", 4, 0.52f}, Case{"Tutorial", 0, 0.58f}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.levelNumber));
    AnimationManager::count = 9;
    run.Store().actualLevel = c.levelNumber == 0 ? 1 : std::min(c.levelNumber, 10);
    run.Store().mysteryLevel.num = c.levelNumber;
    const bool tutorial = std::string(c.scene) == "Tutorial";
    run.Load(c.scene, [tutorial](engine::Runtime& rt) { BuildAnimations(rt, !tutorial); });
    EXPECT_FLOAT_EQ(Anim().sharkSpeed, c.sharkSpeed);
    EXPECT_EQ(AnimationManager::count, 0);
    EXPECT_EQ(Anim().player, &Boats());
    EXPECT_EQ(Anim().lvMG, tutorial ? nullptr : LevelManager::link);
  }
}

// ---- idle cycle and pullers -----------------------------------------------------------------------------

TEST_F(Animations, IdleTicksAlternateTheBucketManAndCycleTheFiveSharkFrames) {
  StartMatch();
  for (int tick = 0; tick < 12; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    Anim().BucketAnimation();
    Anim().SharkAnimation();
    AnimationManager::count += 1;
    EXPECT_EQ(Shown(Anim().bucketMan), std::vector<int>{tick % 2});
    EXPECT_EQ(SharkShown(), std::vector<int>{(tick + 1) % 5});
  }
}

TEST_F(Animations, WhileTheMatchIsFrozenTheSharkHoldsItsFrameButTheBucketManGoesOn) {
  StartMatch();
  MatrixManager::isDeathAnimation = true;
  for (int tick = 0; tick < 3; ++tick) {
    Anim().BucketAnimation();
    Anim().SharkAnimation();
    AnimationManager::count += 1;
    EXPECT_EQ(Shown(Anim().bucketMan), std::vector<int>{tick % 2});
    EXPECT_EQ(SharkShown(), std::vector<int>{0});
  }
}

TEST_F(Animations, PullersTakePoseZeroForLeftAndPoseOneForAnyOtherDirection) {
  StartMatch();
  struct Case {
    const char* direction;
    int pose;
  };
  for (const Case& c : {Case{"Right", 1}, Case{"Left", 0}, Case{"Sideways", 1}, Case{"Left", 0}}) {
    SCOPED_TRACE(c.direction);
    Anim().PullerAnimation(c.direction);
    EXPECT_EQ(Shown(Anim().pullerLeft), std::vector<int>{c.pose});
    EXPECT_EQ(Shown(Anim().pullerRight), std::vector<int>{c.pose});
  }
}

// ---- the shark taking a pirate --------------------------------------------------------------------------

TEST_F(Animations, OnLevelOneTheSharkTakesSixStepsOfFiftyEightHundredthsWhileTheMatchIsFrozen) {
  struct Case {
    int column;
    std::array<int, 5> seaAfterStep;  // where the pirate is after each of the five steps
  };
  // He drifts right on every step from the one that reaches his column.
  for (const Case& c : {Case{0, {1, 2, 3, 4, 4}}, Case{1, {1, 2, 3, 4, 4}}, Case{2, {2, 2, 3, 4, 4}},
                        Case{3, {3, 3, 3, 4, 4}}}) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    StartMatch();
    run.Rules().isGame = true;
    AnimationManager::count = 7;
    const int deadBefore = run.Statistics().pirateDead;
    const auto sharkBefore = run.Played(SFX::SHARK);
    const auto gameoverBefore = run.Played(SFX::GAMEOVER);
    const double start = run.Elapsed();

    Anim().SharkDeathAnimation(c.column);
    EXPECT_TRUE(MatrixManager::isDeathAnimation);
    EXPECT_EQ(run.Statistics().pirateDead, deadBefore + 1);
    EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{c.column});
    EXPECT_EQ(SharkShown(), std::vector<int>{0});
    EXPECT_EQ(SharkPictures(), Pictures("shark_color_"));

    int sea = c.column;
    for (int step = 1; step <= 5; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      run.RunTo(start + 0.58 * step - 0.02);
      EXPECT_EQ(run.Played(SFX::SHARK) - sharkBefore, static_cast<unsigned>(step - 1));
      EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{sea});
      run.RunTo(start + 0.58 * step + 0.02);
      sea = c.seaAfterStep[static_cast<std::size_t>(step - 1)];
      EXPECT_EQ(run.Played(SFX::SHARK) - sharkBefore, static_cast<unsigned>(step));
      EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{sea});
      // The last step finds the pirate at the far position and keeps frame 5 hidden.
      EXPECT_EQ(SharkShown(), step < 5 ? std::vector<int>{step} : std::vector<int>{});
      EXPECT_EQ(SharkPictures(), Pictures("shark_color_"));
      EXPECT_EQ(run.Played(SFX::GAMEOVER), gameoverBefore);
      EXPECT_TRUE(MatrixManager::isDeathAnimation);
    }

    run.RunTo(start + 3.48 - 0.02);
    EXPECT_TRUE(MatrixManager::isDeathAnimation);
    run.RunTo(start + 3.48 + 0.02);
    EXPECT_FALSE(MatrixManager::isDeathAnimation);
    EXPECT_EQ(run.Played(SFX::GAMEOVER), gameoverBefore + 1);
    EXPECT_EQ(run.Played(SFX::SHARK) - sharkBefore, 5u);
    EXPECT_TRUE(Shown(Anim().manInSea).empty());
    EXPECT_EQ(SharkShown(), std::vector<int>{(7 + 1) % 5});  // back in the idle cycle
    EXPECT_EQ(SharkPictures(), Pictures("shark_sepia_"));

    run.RunFor(2.0);  // the timer is gone: nothing more plays
    EXPECT_EQ(run.Played(SFX::SHARK) - sharkBefore, 5u);
    EXPECT_EQ(run.Played(SFX::GAMEOVER), gameoverBefore + 1);
  }
}

TEST_F(Animations, OnLevelTenTheWholeTakeLastsTwoPointFourSeconds) {
  StartMatch("Game", 10);
  run.Rules().isGame = true;
  const double start = run.Elapsed();
  Anim().SharkDeathAnimation(2);
  run.RunTo(start + 2.4 - 0.02);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  run.RunTo(start + 2.4 + 0.02);
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
}

TEST_F(Animations, AStepWhileTheMatchIsNotRunningDoesNothingAndTheAnimationResumesLater) {
  StartMatch();
  const auto sharkBefore = run.Played(SFX::SHARK);
  const double start = run.Elapsed();
  Anim().SharkDeathAnimation(1);  // the match is not running yet
  run.RunTo(start + 0.58 * 3 + 0.02);
  EXPECT_EQ(Anim().contatore, 0);
  EXPECT_EQ(run.Played(SFX::SHARK), sharkBefore);
  EXPECT_EQ(SharkShown(), std::vector<int>{0});
  EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{1});
  EXPECT_TRUE(MatrixManager::isDeathAnimation);

  run.Rules().isGame = true;  // the next call takes step 0
  run.RunTo(start + 0.58 * 4 + 0.02);
  EXPECT_EQ(Anim().contatore, 1);
  EXPECT_EQ(run.Played(SFX::SHARK), sharkBefore + 1);
  EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{1});  // column 1: the shark is not there yet
  run.RunTo(start + 0.58 * 9 + 0.02);
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
}

// ---- shore jumps --------------------------------------------------------------------------------------

TEST_F(Animations, AJumpAtTheLeftShorePaysCountsAndShowsThePopupWhereTheJumperLands) {
  run.PerkOf(PerkType::MULTIPLIER).actualSkillValue = 1.2f;  // level 1 pays 10: the match pays 12
  StartMatch();
  ASSERT_EQ(run.Rules().valueForPirate, 12);
  const int moneyBefore = run.Store().actualMoney;
  const int savedBefore = run.Statistics().pirateSaved;
  const int remainingBefore = run.Rules().pirateRemaining;
  const auto shoreBefore = run.Played(SFX::SHORE);

  ArriveAtShore("One", 2);  // arrives at the left shore: the jump starts at once

  EXPECT_EQ(run.Store().actualMoney, moneyBefore + 12);
  EXPECT_EQ(run.Statistics().pirateSaved, savedBefore + 1);
  EXPECT_EQ(AchievementSteps(), 1);
  EXPECT_EQ(run.Rules().pirateRemaining, remainingBefore - 1);
  EXPECT_EQ(Hud().pirateRemainingText->Text(), std::to_string(remainingBefore - 1));
  EXPECT_EQ(Hud().money->Text(), std::to_string(moneyBefore + 12));
  ASSERT_EQ(Hud().scoreFolder->ChildCount(), 1u);
  const SceneObject& popup = *Hud().scoreFolder->Child(0);
  EXPECT_EQ(popup.GetTransform().Position(), JUMP_LEFT_LANDING);
  EXPECT_EQ(popup.FindComponent<PointScoreController>()->scoreValue, 12);
  EXPECT_EQ(Boats().GetManNumberOnBoard("One"), 1);
  EXPECT_EQ(run.Played(SFX::SHORE), shoreBefore + 1);
  EXPECT_EQ(Shown(Anim().jumpManLeft), std::vector<int>{2});

  const double start = run.Elapsed();
  struct Frame {
    double at;
    std::vector<int> shown;
  };
  // Each wait resumes on the first frame past its end, so a frame or two of lag adds up over the three.
  for (const Frame& f : {Frame{0.18, {2}}, Frame{0.23, {1}}, Frame{0.58, {1}}, Frame{0.64, {0}}, Frame{0.98, {0}},
                         Frame{1.05, {}}}) {
    run.RunTo(start + f.at);
    EXPECT_EQ(Shown(Anim().jumpManLeft), f.shown) << "at " << f.at;
  }
  EXPECT_TRUE(Shown(Anim().jumpManRight).empty());
  EXPECT_EQ(run.Played(SFX::SHORE), shoreBefore + 1);
}

TEST_F(Animations, AJumpAtTheRightShoreMirrorsItsFramesAndPopup) {
  StartMatch();
  const int moneyBefore = run.Store().actualMoney;
  ArriveAtShore("Two", 1);

  EXPECT_EQ(run.Store().actualMoney, moneyBefore + run.Rules().valueForPirate);
  ASSERT_EQ(Hud().scoreFolder->ChildCount(), 1u);
  EXPECT_EQ(Hud().scoreFolder->Child(0)->GetTransform().Position(), JUMP_RIGHT_LANDING);
  EXPECT_EQ(Boats().GetManNumberOnBoard("Two"), 0);
  EXPECT_FALSE(Passenger(5, 3));

  const double start = run.Elapsed();
  struct Frame {
    double at;
    std::vector<int> shown;
  };
  for (const Frame& f : {Frame{0.0, {0}}, Frame{0.18, {0}}, Frame{0.23, {1}}, Frame{0.58, {1}}, Frame{0.64, {2}},
                         Frame{0.98, {2}}, Frame{1.05, {}}}) {
    run.RunTo(start + f.at);
    EXPECT_EQ(Shown(Anim().jumpManRight), f.shown) << "at " << f.at;
  }
}

TEST_F(Animations, TheMysteryModeCountsARescueTowardsItsScoreInsteadOfAQuota) {
  run.Store().mysteryLevel.num = 11;
  StartMatch("Mystery");
  const int remainingBefore = run.Rules().pirateRemaining;
  ArriveAtShore("One", 1);
  EXPECT_EQ(run.Rules().pirateTaked, 1);
  EXPECT_EQ(run.Rules().pirateRemaining, remainingBefore);
  EXPECT_EQ(Hud().pirateRemainingText->Text(), "1");
}

TEST_F(Animations, TheBasicBoatGivesUpItsJumpingPlaceAndTheUpgradedOneItsMostRecentPassenger) {
  struct Case {
    int boatLevel;
    const char* boat;
    int passengers;
    int hiddenPlace;
  };
  for (const Case& c : {Case{1, "One", 3, 0}, Case{2, "One", 3, 2}, Case{2, "One", 1, 0}, Case{1, "Two", 3, 3},
                        Case{2, "Two", 3, 1}, Case{2, "Two", 1, 3}}) {
    SCOPED_TRACE(std::string(c.boat) + " boat level " + std::to_string(c.boatLevel) + ", " +
                 std::to_string(c.passengers) + " aboard");
    run.PerkOf(PerkType::BOAT).actualLevel = c.boatLevel;
    StartMatch();
    ArriveAtShore(c.boat, c.passengers);
    const bool one = std::string(c.boat) == "One";
    const int slot = one ? 0 : 5;
    for (int i = 0; i < c.passengers; ++i) {
      const int place = one ? i : 3 - i;
      EXPECT_EQ(Passenger(slot, place), place != c.hiddenPlace) << "place " << place;
    }
    EXPECT_EQ(Boats().GetManNumberOnBoard(c.boat), c.passengers - 1);
  }
}

TEST_F(Animations, NoJumpAwayFromTheShoreOrWithoutAPassengerAtTheJumpingPlace) {
  StartMatch();
  const int moneyBefore = run.Store().actualMoney;
  Boats().AddPirateOnBoard("One");  // boat "One" at slot 1: not the shore
  Anim().VerifyJumpRescue();
  Anim().JumpManLeft(Boats().playerOnePos, 0);
  ArriveAtShore("Two", 0);  // at the right shore, empty
  Anim().VerifyJumpRescue();
  EXPECT_EQ(run.Store().actualMoney, moneyBefore);
  EXPECT_EQ(Hud().scoreFolder->ChildCount(), 0u);
  EXPECT_TRUE(Shown(Anim().jumpManLeft).empty());
  EXPECT_TRUE(Shown(Anim().jumpManRight).empty());
}

TEST_F(Animations, ABoatParkedAtItsShoreUnloadsOnArrivalAndThenOnePirateATick) {
  struct Case {
    int boatLevel;
    std::vector<int> paidAfterTick;  // total rescues after arrival and after each of four ticks
  };
  // The basic boat's next tick only moves the passengers up to the emptied jumping place.
  for (const Case& c : {Case{2, {1, 2, 3, 3, 3}}, Case{1, {1, 1, 2, 3, 3}}}) {
    SCOPED_TRACE("boat level " + std::to_string(c.boatLevel));
    run.PerkOf(PerkType::BOAT).actualLevel = c.boatLevel;
    StartMatch();
    const int remaining = run.Rules().pirateRemaining;
    ArriveAtShore("One", 3);
    std::vector<int> paid{remaining - run.Rules().pirateRemaining};
    for (int tick = 0; tick < 4; ++tick) {
      run.RunFor(0.5);
      Boats().RefreshBoatReadyToJump();
      paid.push_back(remaining - run.Rules().pirateRemaining);
    }
    EXPECT_EQ(paid, c.paidAfterTick);
    EXPECT_EQ(Boats().GetManNumberOnBoard("One"), 0);
    EXPECT_FALSE(Passenger(0, 0));
  }
}

// ---- the 3-2-1 countdown -----------------------------------------------------------------------------

TEST_F(Animations, TheCountdownShowsThreeTwoOneAndUnfreezesTheMatchExactlyWhenItHides) {
  StartMatch();
  MatrixManager::isDeathAnimation = true;  // as a revive leaves it
  engine::SceneObject& countDown = *Anim().countDown;
  const engine::TextLabel& text = *countDown.FindComponent<engine::TextLabel>();
  const double start = run.Elapsed();
  Anim().AnimCountDown();
  EXPECT_TRUE(countDown.ActiveFlag());
  EXPECT_EQ(text.Text(), "3");
  EXPECT_EQ(countDown.GetTransform().LocalScale(), (Vector3{0.3f, 0.3f, 0.3f}));
  EXPECT_EQ(text.GetColor(), (engine::Color{1, 0.5f, 0.25f, 1}));

  std::vector<std::string> numbers{"3"};
  double numberStart = start;
  while (run.Elapsed() < start + 3.2) {
    run.runtime.Step(RulesRun::FRAME);
    ASSERT_EQ(countDown.ActiveFlag(), MatrixManager::isDeathAnimation) << "at " << run.Elapsed() - start;
    if (!countDown.ActiveFlag()) continue;
    if (text.Text() != numbers.back()) {
      numbers.push_back(text.Text());
      numberStart = run.Elapsed();
      EXPECT_EQ(text.GetColor().a, 1.0f) << "a new number starts fully opaque";
      EXPECT_EQ(countDown.GetTransform().LocalScale().x, 0.3f);
      continue;
    }
    // A number's tweens are made while the tweens run, so they first move a frame later.
    const double intoNumber = run.Elapsed() - numberStart - (numbers.size() > 1 ? RulesRun::FRAME : 0);
    if (intoNumber < 0.19) {
      EXPECT_EQ(text.GetColor().a, 1.0f);
    } else if (intoNumber > 0.21 && intoNumber < 0.99) {
      EXPECT_NEAR(text.GetColor().a, 1 - (intoNumber - 0.2) / 0.8, 0.02);
      EXPECT_NEAR(countDown.GetTransform().LocalScale().x, 0.3 + 0.7 * intoNumber, 0.02);
    }
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_FALSE(countDown.ActiveFlag());
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
  EXPECT_EQ(Anim().numCountDown, 0);
}

TEST_F(Animations, TheCountdownEndsNearThreeSecondsAndRunsOncePerMatch) {
  StartMatch();
  MatrixManager::isDeathAnimation = true;
  const double start = run.Elapsed();
  Anim().AnimCountDown();
  run.RunTo(start + 2.98);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  EXPECT_EQ(Anim().countDown->FindComponent<engine::TextLabel>()->Text(), "1");
  run.RunTo(start + 3.05);  // a frame of lag for each number
  EXPECT_FALSE(MatrixManager::isDeathAnimation);

  // A second call in the same match shows no number: it only unfreezes and hides.
  MatrixManager::isDeathAnimation = true;
  Anim().AnimCountDown();
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
  EXPECT_FALSE(Anim().countDown->ActiveFlag());
  EXPECT_EQ(Anim().countDown->FindComponent<engine::TextLabel>()->Text(), "1");
}

}  // namespace
