/*
 * Plays the match's animations in simulated time and checks which frames are active, what is paid
 * and which sounds play at given moments. A case loads a scene through `MatchBoot`, sets the match
 * state, then calls an animation method or moves a boat and steps the clock. The load comes first,
 * because the helpers look their components up in the current scene. Times count from the load, so
 * a case that acts later notes `Elapsed()` and adds its offsets to that. The freeze flag and the
 * idle counter are static, shared by the grid, the shark and the countdown, and some cases set
 * them by hand.
 */
#include "match/AnimationManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "match/Player.h"
#include "match/PointScoreController.h"
#include "match/SharkEnableColor.h"
#include "match/UImanager.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "support/MatchBoot.h"

using namespace brinewick;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Checks around a timed change sit about 20 ms from it, two of these frames, so a change that
// lands one frame late still passes.
constexpr float FRAME = 0.01f;

// Returns the indexes of the active objects. Comparing the whole list with one index therefore
// also proves that every other object in the set is hidden.
std::vector<int> Shown(const auto& objects) {
  std::vector<int> shown;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->ActiveFlag()) shown.push_back(static_cast<int>(i));
  }
  return shown;
}

// The animations of the real match scene, with its sprite sets, boats and HUD.
struct Animations : ::testing::Test {
  // Some cases load several matches on this one boot, so they read money, statistics and sound
  // counts before acting and compare differences, not totals.
  testsupport::MatchBoot boot;

  // A numbered level, started: the boats have built their passenger grid.
  void StartMatch(int level = 1) { boot.LoadMatch(level); }
  // The target is a time since the load, not a duration; `RunFor` turns a duration into such a
  // target by adding the time already elapsed.
  void RunTo(double seconds) { boot.RunTo(seconds, FRAME); }
  void RunFor(double seconds) { RunTo(Elapsed() + seconds); }
  double Elapsed() const { return boot.SinceLoad(); }

  // Looked up again on each call, so a case that loads scene after scene gets the current one's
  // component. The result is dereferenced unchecked: the scene must contain one.
  AnimationManager& Anim() const { return *boot.runtime.FindComponentInScene<AnimationManager>(); }
  Player& Boats() const { return boot.Boats(); }
  UImanager& Hud() const { return boot.Hud(); }
  LevelManager& Rules() const { return boot.Rules(); }
  // Goes by each frame's own `IsShown()`, not by the object's active flag that `Shown` reads, so
  // the two helpers can't be swapped.
  std::vector<int> SharkShown() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < Anim().shark.size(); ++i) {
      if (Anim().shark[i]->IsShown()) shown.push_back(static_cast<int>(i));
    }
    return shown;
  }
  // Lists the picture of every shark frame, hidden ones included, so a switch between colour and
  // sepia is checked on the whole set at once.
  std::vector<std::string> SharkPictures() const {
    std::vector<std::string> pictures;
    for (const SharkEnableColor* frame : Anim().shark) pictures.push_back(frame->spriteRenderer->Picture());
    return pictures;
  }
  // Expected names for the six shark frames: "shark_color_" gives shark_color_0 up to
  // shark_color_5, in the order `SharkPictures` lists them.
  static std::vector<std::string> Pictures(const std::string& prefix) {
    std::vector<std::string> pictures;
    for (int i = 0; i < 6; ++i) pictures.push_back(prefix + std::to_string(i));
    return pictures;
  }
  // The grid is indexed by boat slot first and place aboard second: slot 0 is the left shore and
  // slot 5 the right one.
  bool Passenger(int slot, int place) const {
    return Boats().GetManBoats()[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)]->ActiveFlag();
  }
  // Boards `passengers` on `boat` where the boats start, then moves that boat to its shore.
  void ArriveAtShore(const std::string& boat, int passengers) {
    // Boarding has to precede the move, because arriving is what sets off the jump; passengers
    // added afterwards would miss it.
    for (int i = 0; i < passengers; ++i) Boats().AddPirateOnBoard(boat);
    Rules().isGame = true;
    // A touch at x 100 takes "One" a single step left, from slot 1 to slot 0; a touch at x 1000
    // sends "Two" to the right.
    const float touchX = boat == "One" ? 100.0f : 1000.0f;
    Boats().MovePlayerTouch(touchX);
    if (boat == "Two") Boats().MovePlayerTouch(touchX);  // from slot 4, two steps to the right shore
  }
  // Without an entry for the achievement the count is 0, so it can be asked for before any rescue
  // has been reported.
  int AchievementSteps() {
    const auto achievements = boot.runtime.LocalServices().Achievements();
    const auto it = achievements.find(MyGameServices::instance->pirateCountAchievementId);
    return it == achievements.end() ? 0 : static_cast<int>(it->second.steps);
  }
  // Formats with the current culture, so the expected HUD text has that culture's group separator
  // instead of a fixed one.
  static std::string Coins(int coins) { return engine::NumberFormat::Grouped(coins, engine::Culture::Current()); }
};

// ---- set-up ---------------------------------------------------------------------------------------------

TEST_F(Animations, SharkSpeedShrinksWithTheLevelNumberAndIsFixedInTheTutorial) {
  struct Case {
    const char* scene;
    int levelNumber;
    float sharkSpeed;
  };
  // In the numbered and Mystery cases the interval is 0.60 minus 0.02 per level: level 4 gives
  // 0.60 - 0.08 = 0.52 and level 11 gives 0.38. The tutorial's 0 would give 0.60 by that rule, but
  // 0.58 is expected, the value of level 1.
  for (const Case& c : {Case{"Game", 1, 0.58f}, Case{"Game", 10, 0.40f}, Case{"Mystery", 11, 0.38f},
                        Case{"Mystery", 4, 0.52f}, Case{"Tutorial", 0, 0.58f}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.levelNumber));
    // A leftover from an earlier match: the counter is static, so finding 0 after the load shows
    // that loading resets it.
    AnimationManager::count = 9;
    const std::string scene = c.scene;
    if (scene == "Game") {
      boot.LoadMatch(c.levelNumber);
    } else if (scene == "Mystery") {
      boot.Store().mysteryLevel.num = c.levelNumber;
      boot.LoadMystery();
    } else {
      // The tutorial's boats and animations alone: its script would tick the idle frames at once.
      boot.LoadTutorial([](engine::Runtime& rt) {
        rt.CreateObject("Boats").AddComponent<Player>();
        rt.CreateObject("Animations").AddComponent<AnimationManager>();
      });
    }
    EXPECT_FLOAT_EQ(Anim().sharkSpeed, c.sharkSpeed);
    EXPECT_EQ(AnimationManager::count, 0);
    EXPECT_EQ(Anim().player, &Boats());
    // The tutorial's builder adds only boats and animations, so there the link to the level rules
    // is expected to be null.
    EXPECT_EQ(Anim().lvMG, scene == "Tutorial" ? nullptr : LevelManager::link);
  }
}

// ---- idle cycle and pullers -----------------------------------------------------------------------------

TEST_F(Animations, TheGridsTicksAlternateTheBucketManAndCycleTheFiveSharkFrames) {
  StartMatch();
  for (int tick = 0; tick < 12; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    boot.ScriptSpawn(1, 0, 5);  // a diamond in a column no boat is under: nothing is caught or lost
    boot.NextTick();
    EXPECT_EQ(Shown(Anim().bucketMan), std::vector<int>{tick % 2});
    // The shark is one ahead of the bucket man: the first tick shows bucket pose 0 but shark frame
    // 1, and the fifth brings the shark back to frame 0. The sixth shark frame, index 5, takes no
    // part in the idle cycle.
    EXPECT_EQ(SharkShown(), std::vector<int>{(tick + 1) % 5});
  }
}

TEST_F(Animations, WhileTheMatchIsFrozenTheSharkHoldsItsFrameButTheBucketManGoesOn) {
  StartMatch();  // the grid's own ticks stop while frozen: the idle steps are called by hand
  MatrixManager::isDeathAnimation = true;
  for (int tick = 0; tick < 3; ++tick) {
    Anim().BucketAnimation();
    Anim().SharkAnimation();
    // The bucket man's pose follows the parity of this counter, giving 0, 1, 0 over the three
    // passes. Without the increment he would stand still too, and the contrast with the shark
    // would be lost.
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
  // "Left" comes twice, the second time after an unknown direction, to show that pose 1 is hidden
  // again when pose 0 returns.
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
    // For column 2, the first two steps leave him at 2, the next two carry him to 3 and 4, and the
    // fifth keeps him at 4, the last position.
    std::array<int, 5> seaAfterStep;  // where the pirate is after each of the five steps
  };
  // He drifts right on every step from the one that reaches his column.
  for (const Case& c : {Case{0, {1, 2, 3, 4, 4}}, Case{1, {1, 2, 3, 4, 4}}, Case{2, {2, 2, 3, 4, 4}},
                        Case{3, {3, 3, 3, 4, 4}}}) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    StartMatch();
    Rules().isGame = true;
    // A value that can be recognised at the end: the idle cycle must resume at frame (7 + 1) % 5 =
    // 3, whereas a counter reset to 0 would give frame 1.
    AnimationManager::count = 7;
    const int deadBefore = boot.Statistics().pirateDead;
    const auto sharkBefore = boot.Played(SFX::SHARK);
    const auto gameoverBefore = boot.Played(SFX::GAMEOVER);
    const double start = Elapsed();

    Anim().SharkDeathAnimation(c.column);
    // From here to the first `RunTo` no frame has run, so the freeze, the death count, the pirate
    // in the sea and the coloured shark must all come from the call itself.
    EXPECT_TRUE(MatrixManager::isDeathAnimation);
    EXPECT_EQ(boot.Statistics().pirateDead, deadBefore + 1);
    EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{c.column});
    EXPECT_EQ(SharkShown(), std::vector<int>{0});
    EXPECT_EQ(SharkPictures(), Pictures("shark_color_"));

    int sea = c.column;
    // Each step is bracketed by a look 20 ms before and after it is due. Step 3 is due at 1.74 s:
    // at 1.72 s two shark sounds have played and the pirate is where step 2 left him, at 1.76 s
    // there are three.
    for (int step = 1; step <= 5; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      RunTo(start + 0.58 * step - 0.02);
      EXPECT_EQ(boot.Played(SFX::SHARK) - sharkBefore, static_cast<unsigned>(step - 1));
      EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{sea});
      RunTo(start + 0.58 * step + 0.02);
      sea = c.seaAfterStep[static_cast<std::size_t>(step - 1)];
      EXPECT_EQ(boot.Played(SFX::SHARK) - sharkBefore, static_cast<unsigned>(step));
      EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{sea});
      // The last step finds the pirate at the far position and keeps frame 5 hidden.
      EXPECT_EQ(SharkShown(), step < 5 ? std::vector<int>{step} : std::vector<int>{});
      EXPECT_EQ(SharkPictures(), Pictures("shark_color_"));
      EXPECT_EQ(boot.Played(SFX::GAMEOVER), gameoverBefore);
      EXPECT_TRUE(MatrixManager::isDeathAnimation);
    }

    // The sixth step falls at 6 × 0.58 = 3.48 s. It ends the take: it plays the game-over sound
    // instead of a shark sound, hides the pirate and unfreezes the match.
    RunTo(start + 3.48 - 0.02);
    EXPECT_TRUE(MatrixManager::isDeathAnimation);
    RunTo(start + 3.48 + 0.02);
    EXPECT_FALSE(MatrixManager::isDeathAnimation);
    EXPECT_EQ(boot.Played(SFX::GAMEOVER), gameoverBefore + 1);
    EXPECT_EQ(boot.Played(SFX::SHARK) - sharkBefore, 5u);
    EXPECT_TRUE(Shown(Anim().manInSea).empty());
    EXPECT_EQ(SharkShown(), std::vector<int>{(7 + 1) % 5});  // back in the idle cycle
    EXPECT_EQ(SharkPictures(), Pictures("shark_sepia_"));

    RunFor(2.0);  // the timer is gone: nothing more plays
    EXPECT_EQ(boot.Played(SFX::SHARK) - sharkBefore, 5u);
    EXPECT_EQ(boot.Played(SFX::GAMEOVER), gameoverBefore + 1);
  }
}

TEST_F(Animations, OnLevelTenTheWholeTakeLastsTwoPointFourSeconds) {
  StartMatch(10);
  Rules().isGame = true;
  const double start = Elapsed();
  Anim().SharkDeathAnimation(2);
  // Level 10 has an interval of 0.40 s, and six steps of it make 2.4 s; a take with a fixed length
  // would fail on one of the two levels.
  RunTo(start + 2.4 - 0.02);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  RunTo(start + 2.4 + 0.02);
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
}

TEST_F(Animations, AStepWhileTheMatchIsNotRunningDoesNothingAndTheAnimationResumesLater) {
  StartMatch();
  Rules().isGame = false;
  const auto sharkBefore = boot.Played(SFX::SHARK);
  const double start = Elapsed();
  Anim().SharkDeathAnimation(1);  // the match is not running
  // Three step times go by, at 0.58, 1.16 and 1.74 s, and none of them may advance the step
  // counter, play a sound or move anything. The match stays frozen throughout.
  RunTo(start + 0.58 * 3 + 0.02);
  EXPECT_EQ(Anim().contatore, 0);
  EXPECT_EQ(boot.Played(SFX::SHARK), sharkBefore);
  EXPECT_EQ(SharkShown(), std::vector<int>{0});
  EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{1});
  EXPECT_TRUE(MatrixManager::isDeathAnimation);

  Rules().isGame = true;  // the next call takes step 0
  RunTo(start + 0.58 * 4 + 0.02);
  EXPECT_EQ(Anim().contatore, 1);
  EXPECT_EQ(boot.Played(SFX::SHARK), sharkBefore + 1);
  EXPECT_EQ(Shown(Anim().manInSea), std::vector<int>{1});  // column 1: the shark is not there yet
  // The call at 4 × 0.58 s took the first step, so the sixth and last comes with the ninth call,
  // at 5.22 s. The idle calls delay the take without shortening it.
  RunTo(start + 0.58 * 9 + 0.02);
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
}

// ---- shore jumps --------------------------------------------------------------------------------------

TEST_F(Animations, AJumpAtTheLeftShorePaysCountsAndShowsThePopupWhereTheJumperLands) {
  // Has to be in the store before the match starts, since the value per pirate is already expected
  // to be 12 right after `StartMatch`.
  boot.Store().GetPerksData(PerkType::MULTIPLIER).actualSkillValue = 1.2f;  // level 1 pays 10: the match pays 12
  StartMatch();
  ASSERT_EQ(Rules().valueForPirate, 12);
  const int moneyBefore = boot.Store().actualMoney;
  const int savedBefore = boot.Statistics().pirateSaved;
  const int remainingBefore = Rules().pirateRemaining;
  const auto shoreBefore = boot.Played(SFX::SHORE);

  ArriveAtShore("One", 2);  // arrives at the left shore: the jump starts at once

  // No frame runs between the arrival and these checks: money, statistics, achievement, quota, HUD
  // and popup are all updated within the move, not when the jump animation ends.
  EXPECT_EQ(boot.Store().actualMoney, moneyBefore + 12);
  EXPECT_EQ(boot.Statistics().pirateSaved, savedBefore + 1);
  EXPECT_EQ(AchievementSteps(), 1);
  EXPECT_EQ(Rules().pirateRemaining, remainingBefore - 1);
  EXPECT_EQ(Hud().pirateRemainingText->Text(), std::to_string(remainingBefore - 1));
  EXPECT_EQ(Hud().money->Text(), Coins(moneyBefore + 12));
  // Asserted, not just expected, because the next line takes child 0 without checking that it
  // exists.
  ASSERT_EQ(Hud().scoreFolder->ChildCount(), 1u);
  const SceneObject& popup = *Hud().scoreFolder->Child(0);
  // The left jump runs its frames downwards, 2, 1, 0, so the landing place is frame 0 although
  // frame 2 is the one showing now.
  EXPECT_EQ(popup.GetTransform().Position(), Anim().jumpManLeft[0]->GetTransform().Position());
  EXPECT_EQ(popup.FindComponent<PointScoreController>()->scoreValue, 12);
  EXPECT_EQ(Boats().GetManNumberOnBoard("One"), 1);
  EXPECT_EQ(boot.Played(SFX::SHORE), shoreBefore + 1);
  EXPECT_EQ(Shown(Anim().jumpManLeft), std::vector<int>{2});

  const double start = Elapsed();
  // The frames change at about 0.2, 0.6 and 1.0 s. The early looks stay 20 ms ahead of each
  // change, while the late ones allow 30, 40 and then 50 ms as the lag builds up.
  struct Frame {
    double at;
    std::vector<int> shown;
  };
  // Each wait resumes on the first frame past its end, so a frame or two of lag adds up over the three.
  for (const Frame& f : {Frame{0.18, {2}}, Frame{0.23, {1}}, Frame{0.58, {1}}, Frame{0.64, {0}}, Frame{0.98, {0}},
                         Frame{1.05, {}}}) {
    RunTo(start + f.at);
    EXPECT_EQ(Shown(Anim().jumpManLeft), f.shown) << "at " << f.at;
  }
  EXPECT_TRUE(Shown(Anim().jumpManRight).empty());
  // The passenger still aboard starts no jump of his own during this second, so the shore sound
  // has played once in all.
  EXPECT_EQ(boot.Played(SFX::SHORE), shoreBefore + 1);
}

TEST_F(Animations, AJumpAtTheRightShoreMirrorsItsFramesAndPopup) {
  StartMatch();
  const int moneyBefore = boot.Store().actualMoney;
  ArriveAtShore("Two", 1);

  EXPECT_EQ(boot.Store().actualMoney, moneyBefore + Rules().valueForPirate);
  ASSERT_EQ(Hud().scoreFolder->ChildCount(), 1u);
  // The right jump runs its frames upwards, 0, 1, 2, so here the landing place, and with it the
  // popup, is at frame 2.
  EXPECT_EQ(Hud().scoreFolder->Child(0)->GetTransform().Position(), Anim().jumpManRight[2]->GetTransform().Position());
  EXPECT_EQ(Boats().GetManNumberOnBoard("Two"), 0);
  // Boat "Two" fills from place 3 downwards, so its only passenger stood at place 3 and that place
  // must now be empty.
  EXPECT_FALSE(Passenger(5, 3));

  const double start = Elapsed();
  struct Frame {
    double at;
    std::vector<int> shown;
  };
  for (const Frame& f : {Frame{0.0, {0}}, Frame{0.18, {0}}, Frame{0.23, {1}}, Frame{0.58, {1}}, Frame{0.64, {2}},
                         Frame{0.98, {2}}, Frame{1.05, {}}}) {
    RunTo(start + f.at);
    EXPECT_EQ(Shown(Anim().jumpManRight), f.shown) << "at " << f.at;
  }
}

TEST_F(Animations, TheMysteryModeCountsARescueTowardsItsScoreInsteadOfAQuota) {
  boot.Store().mysteryLevel.num = 11;
  boot.LoadMystery();
  const int remainingBefore = Rules().pirateRemaining;
  ArriveAtShore("One", 1);
  EXPECT_EQ(Rules().pirateTaked, 1);
  EXPECT_EQ(Rules().pirateRemaining, remainingBefore);
  // In this mode the label that otherwise shows the remaining quota shows the rescues made so far.
  EXPECT_EQ(Hud().pirateRemainingText->Text(), "1");
}

TEST_F(Animations, TheBasicBoatGivesUpItsJumpingPlaceAndTheUpgradedOneItsMostRecentPassenger) {
  struct Case {
    int boatLevel;
    const char* boat;
    int passengers;
    // "One" fills places 0, 1, 2 and jumps from 0; "Two" fills 3, 2, 1 and jumps from 3. With
    // three aboard, level 1 empties place 0 or 3 and level 2 empties place 2 or 1. With one aboard
    // both rules name the same place.
    int hiddenPlace;
  };
  for (const Case& c : {Case{1, "One", 3, 0}, Case{2, "One", 3, 2}, Case{2, "One", 1, 0}, Case{1, "Two", 3, 3},
                        Case{2, "Two", 3, 1}, Case{2, "Two", 1, 3}}) {
    SCOPED_TRACE(std::string(c.boat) + " boat level " + std::to_string(c.boatLevel) + ", " +
                 std::to_string(c.passengers) + " aboard");
    // Stored before `StartMatch`, so that the match begins with this boat level.
    boot.Store().GetPerksData(PerkType::BOAT).actualLevel = c.boatLevel;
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
  const int moneyBefore = boot.Store().actualMoney;
  Boats().AddPirateOnBoard("One");  // boat "One" at slot 1: not the shore
  Anim().VerifyJumpRescue();
  // Called directly as well, with the boat's real position, to show that the jump itself refuses a
  // boat away from the shore and doesn't depend on `VerifyJumpRescue` for that.
  Anim().JumpManLeft(Boats().playerOnePos, 0);
  ArriveAtShore("Two", 0);  // at the right shore, empty
  Anim().VerifyJumpRescue();
  EXPECT_EQ(boot.Store().actualMoney, moneyBefore);
  EXPECT_EQ(Hud().scoreFolder->ChildCount(), 0u);
  EXPECT_TRUE(Shown(Anim().jumpManLeft).empty());
  EXPECT_TRUE(Shown(Anim().jumpManRight).empty());
}

TEST_F(Animations, ABoatParkedAtItsShoreUnloadsOnArrivalAndThenOnePirateATick) {
  struct Case {
    int boatLevel;
    // With the upgraded boat the jumping place stays filled until the last pirate leaves, so each
    // tick pays: 1, 2, 3. The basic boat pays nothing on the first tick, then one on each of the
    // next two: 1, 1, 2, 3. The closing 3 shows that an empty boat pays no more.
    std::vector<int> paidAfterTick;  // total rescues after arrival and after each of four ticks
  };
  // The basic boat's next tick only moves the passengers up to the emptied jumping place.
  for (const Case& c : {Case{2, {1, 2, 3, 3, 3}}, Case{1, {1, 1, 2, 3, 3}}}) {
    SCOPED_TRACE("boat level " + std::to_string(c.boatLevel));
    boot.Store().GetPerksData(PerkType::BOAT).actualLevel = c.boatLevel;
    StartMatch();
    // Rescues are measured as the drop in the quota, which works on a numbered level but not in
    // the Mystery mode, where a rescue leaves the quota as it was.
    const int remaining = Rules().pirateRemaining;
    ArriveAtShore("One", 3);
    std::vector<int> paid{remaining - Rules().pirateRemaining};
    for (int tick = 0; tick < 4; ++tick) {
      boot.NextTick();
      paid.push_back(remaining - Rules().pirateRemaining);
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
  engine::TextLabel& text = *countDown.FindComponent<engine::TextLabel>();
  const engine::Color ink = text.GetColor();
  text.SetColor(ink.WithAlpha(0.2f));  // as an earlier fade left it
  const double start = Elapsed();
  Anim().AnimCountDown();
  // The first number, its start scale and its full opacity are set by the call itself, before any
  // frame runs.
  EXPECT_TRUE(countDown.ActiveFlag());
  EXPECT_EQ(text.Text(), "3");
  EXPECT_EQ(countDown.GetTransform().LocalScale(), (Vector3{0.3f, 0.3f, 0.3f}));
  EXPECT_EQ(text.GetColor(), ink.WithAlpha(1));

  std::vector<std::string> numbers{"3"};
  double numberStart = start;
  while (Elapsed() < start + 3.2) {
    boot.runtime.Step(FRAME);
    // Checked on every frame: the number is visible exactly as long as the match is frozen. If one
    // ended before the other, play would resume under a visible number or stay frozen with nothing
    // on screen.
    ASSERT_EQ(countDown.ActiveFlag(), MatrixManager::isDeathAnimation) << "at " << Elapsed() - start;
    if (!countDown.ActiveFlag()) continue;
    // A changed text marks the start of the next number. Its clock restarts here, and the scale
    // and opacity must be back at 0.3 and 1 on the same frame.
    if (text.Text() != numbers.back()) {
      numbers.push_back(text.Text());
      numberStart = Elapsed();
      EXPECT_EQ(text.GetColor().a, 1.0f) << "a new number starts fully opaque";
      EXPECT_EQ(countDown.GetTransform().LocalScale().x, 0.3f);
      continue;
    }
    // A number's tweens are made while the tweens run, so they first move a frame later.
    const double intoNumber = Elapsed() - numberStart - (numbers.size() > 1 ? FRAME : 0);
    // A number is opaque for 0.2 s, then fades over 0.8 s while it grows through the whole second:
    // at 0.6 s alpha is 1 - 0.4 / 0.8 = 0.5 and the scale 0.3 + 0.42 = 0.72. Moments within a
    // frame or so of a change are skipped.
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
  const double start = Elapsed();
  Anim().AnimCountDown();
  RunTo(start + 2.98);
  EXPECT_TRUE(MatrixManager::isDeathAnimation);
  EXPECT_EQ(Anim().countDown->FindComponent<engine::TextLabel>()->Text(), "1");
  RunTo(start + 3.05);  // a frame of lag for each number
  EXPECT_FALSE(MatrixManager::isDeathAnimation);

  // A second call in the same match shows no number: it only unfreezes and hides.
  MatrixManager::isDeathAnimation = true;
  // The first run left `numCountDown` at 0, so no number is due and the call goes straight to the
  // ending, without a frame in between.
  Anim().AnimCountDown();
  EXPECT_FALSE(MatrixManager::isDeathAnimation);
  EXPECT_FALSE(Anim().countDown->ActiveFlag());
  EXPECT_EQ(Anim().countDown->FindComponent<engine::TextLabel>()->Text(), "1");
}

}  // namespace

// The countdown's tweens run on the countdown text's object: the animations going first end the chain
// instead of calling into a destroyed component.
TEST_F(Animations, TheCountdownChainStopsWhenTheAnimationsAreDestroyedFirst) {
  StartMatch();
  boot.Rules().isGame = false;  // no ticks: the grid would want its animations
  Anim().AnimCountDown();
  // Fetched before the destruction, because it is reached through the component that is about to
  // go; the text's own object outlives it.
  engine::SceneObject& countDown = *Anim().countDown;
  boot.runtime.Destroy(Anim().Object());
  // Longer than the whole three-second count, so any later number or the final hiding would have
  // happened by now if the chain had gone on.
  boot.runtime.StepSeconds(3.5f, 1.0f / 60);
  EXPECT_TRUE(countDown.ActiveFlag());  // left as it was: nobody counts on
  EXPECT_EQ(countDown.FindComponent<engine::TextLabel>()->Text(), "3");
}
