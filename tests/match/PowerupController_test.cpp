/*
 * Tests the power-up controller from two sides. The first fixture runs it alone with three made-up
 * records whose actions write to a journal, so the tests can follow an entry from ActivatePowerup,
 * through frames that use up its time, to its end action and removal. There the list of keys has
 * to stay in step with the active entries, and the static isDeathAnimation flag stops time for all
 * of them. The second fixture loads the real match scene and checks where spawned power-ups are
 * placed, which record they are bound to and which arguments are refused.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "match/MatrixManager.h"
#include "match/PowerupBehaviour.h"
#include "match/PowerupController.h"
#include "match/PowerupType.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/scene/SceneObject.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

// A controller alone, with records whose actions write to a journal: the real scene's records act on the match.
struct ActiveSet : ::testing::Test {
  static constexpr float FRAME = 0.25f;

  engine::HeadlessRuntime runtime{{.online = false}};
  PowerupController* controller = nullptr;
  std::vector<std::string> journal;

  ActiveSet() {
    // The flag is static and outlives the fixture, so it is cleared here and again in the
    // destructor. Left set by one test, it would freeze the controller in the next.
    MatrixManager::isDeathAnimation = false;
    runtime.RegisterScene("Game", [this](engine::Runtime& rt) {
      controller = &rt.CreateObject("PowerupController").AddComponent<PowerupController>();
    });
    runtime.LoadScene("Game");
    controller->powerups = {Journaled("A", 1), Journaled("B", 0), Journaled("C", 0.5f)};
  }
  ~ActiveSet() override { MatrixManager::isDeathAnimation = false; }

  // The actions capture this fixture and write to its journal, so a record must not be run after
  // the fixture is gone.
  Powerup Journaled(const std::string& name, float duration) {
    return {name, "", duration, {[this, name] { journal.push_back("start " + name); }},
            {[this, name] { journal.push_back("end " + name); }}};
  }
  Powerup& Record(std::size_t index) { return controller->powerups[index]; }
  void Frames(int count) { runtime.StepFrames(count, FRAME); }
  std::vector<engine::Handle<Powerup>> Keys(std::initializer_list<std::size_t> indices) {
    std::vector<engine::Handle<Powerup>> keys;
    // Handles are built in the order given, so comparing with controller->keys checks the catch
    // order as well as the content.
    for (std::size_t i : indices) keys.push_back(controller->RecordHandle(Record(i)));
    return keys;
  }
  using Journal = std::vector<std::string>;
};

}  // namespace

TEST_F(ActiveSet, AnEntryRunsItsStartActionAtOnceAndItsEndActionOnTheFirstFrameFindingItRunOut) {
  struct Case {
    std::size_t record;
    int framesStillActive;  // of 0.25 s, after the catch
  };
  // An entry that reaches 0 is still active until the next frame finds it so. Record A lasts 1 s:
  // four frames of 0.25 s bring it to 0 and the fifth ends it. B lasts 0 s and ends on the first
  // frame, C lasts 0.5 s and ends on the third.
  for (const Case c : {Case{0, 4}, Case{1, 0}, Case{2, 2}}) {
    SCOPED_TRACE(Record(c.record).name);
    journal.clear();
    controller->ActivatePowerup(Record(c.record));
    EXPECT_EQ(journal, Journal{"start " + Record(c.record).name});
    EXPECT_EQ(controller->keys, Keys({c.record}));

    Frames(c.framesStillActive);
    EXPECT_EQ(controller->activePowerups.size(), 1u);
    EXPECT_EQ(journal.size(), 1u);
    Frames(1);
    EXPECT_TRUE(controller->activePowerups.empty());
    EXPECT_TRUE(controller->keys.empty());
    EXPECT_EQ(journal, (Journal{"start " + Record(c.record).name, "end " + Record(c.record).name}));
  }
}

TEST_F(ActiveSet, CatchingAnActiveRecordAgainOnlyAddsItsDuration) {
  controller->ActivatePowerup(Record(0));
  Frames(2);
  controller->ActivatePowerup(Record(0));
  EXPECT_EQ(journal, Journal{"start A"});
  ASSERT_EQ(controller->activePowerups.size(), 1u);
  // Two frames leave 0.5 s, and the second catch adds 1 s. The 1.5 s take six frames to reach 0,
  // and the seventh runs the end action.
  EXPECT_EQ(controller->activePowerups[0].second, 1.5f);
  EXPECT_EQ(controller->keys, Keys({0}));
  Frames(7);
  EXPECT_EQ(journal, (Journal{"start A", "end A"}));
}

TEST_F(ActiveSet, EntriesEndIndependentlyAndTheKeysFollowTheMap) {
  controller->ActivatePowerup(Record(0));
  controller->ActivatePowerup(Record(2));
  EXPECT_EQ(controller->keys, Keys({0, 2}));
  Frames(3);
  EXPECT_EQ(controller->keys, Keys({0}));
  EXPECT_EQ(journal, (Journal{"start A", "start C", "end C"}));
  // Three frames used up 0.75 s of A's 1 s, while C, with 0.5 s, ended on the third.
  EXPECT_EQ(controller->activePowerups[0].second, 0.25f);
}

TEST_F(ActiveSet, NothingRunsOutWhileTheGridIsFrozen) {
  controller->ActivatePowerup(Record(1));  // would end on the next frame
  controller->ActivatePowerup(Record(0));
  MatrixManager::isDeathAnimation = true;
  // Ten seconds of frames, far more than either entry has left, so time running in spite of the
  // flag would show up as a missing entry or an extra journal line.
  Frames(40);
  EXPECT_EQ(controller->activePowerups.size(), 2u);
  EXPECT_EQ(controller->activePowerups[1].second, 1.0f);
  EXPECT_EQ(journal.size(), 2u);
  MatrixManager::isDeathAnimation = false;
  Frames(1);
  EXPECT_EQ(controller->keys, Keys({0}));
}

TEST_F(ActiveSet, AnEndActionMayCatchAnotherPowerupDuringThePass) {
  // The end action adds an entry while the controller is still going through its active ones. The
  // pass must survive that growth, still take its 0.25 s from A, and leave C untouched.
  Record(1).endAction.push_back([this] { controller->ActivatePowerup(Record(2)); });
  controller->ActivatePowerup(Record(1));
  controller->ActivatePowerup(Record(0));
  Frames(1);
  EXPECT_EQ(journal, (Journal{"start B", "start A", "end B", "start C"}));
  EXPECT_EQ(controller->keys, Keys({0, 2}));
  // C was not in the pass that caught it: its time starts running on the next frame.
  EXPECT_EQ(controller->activePowerups[1].second, 0.5f);
  EXPECT_EQ(controller->activePowerups[0].second, 0.75f);
}

TEST_F(ActiveSet, ARecordWithoutActionsComesAndGoesQuietly) {
  Powerup& bare = Record(1);
  bare.startAction.clear();
  // One empty callable, as opposed to an empty list: the controller has to skip it, not call it.
  bare.endAction = {nullptr};
  controller->ActivatePowerup(bare);
  EXPECT_EQ(controller->keys, Keys({1}));
  Frames(1);
  EXPECT_TRUE(controller->keys.empty());
  EXPECT_TRUE(journal.empty());
}

namespace {

// The power-ups of the real match scene, placed on its cell markers.
struct Spawning : ::testing::Test {
  testsupport::MatchBoot boot;

  Spawning() { boot.LoadMatch(1); }
  PowerupController& Controller() const { return boot.Powerups(); }
  engine::Vector3 Marker(int row, int column) const {
    const std::array<engine::SceneObject*, 4>* rows[] = {&Controller().foldersRiga0, &Controller().foldersRiga1,
                                                         &Controller().foldersRiga2, &Controller().foldersRiga3,
                                                         &Controller().foldersRiga4};
    return rows[row]->at(static_cast<std::size_t>(column))->GetTransform().Position();
  }
};

}  // namespace

TEST_F(Spawning, APowerupTakesItsRecordsNameAndItsCellsPlaceInEveryGridRow) {
  const struct {
    PowerupType type;
    const char* name;
  } kinds[] = {{PowerupType::LIFE, "Life"}, {PowerupType::CLESSIDRA, "Clessidra"}, {PowerupType::DIAMOND, "Diamond"}};
  for (const auto& [type, name] : kinds) {
    const int kind = KindIndex(type);
    for (int row = 0; row < MatrixManager::ROWS; ++row) {
      for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(std::to_string(kind) + " at " + std::to_string(row) + "," + std::to_string(column));
        engine::SceneObject& object = Controller().SpawnPowerup(column, kind, row);
        EXPECT_EQ(object.Name(), name);
        EXPECT_EQ(object.Parent(), Controller().folder);
        EXPECT_EQ(object.GetTransform().Position(), Marker(row, column));
        auto* behaviour = object.FindComponent<PowerupBehaviour>();
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(behaviour->controller, &Controller());
        // Addresses are compared because the power-up must point at the controller's own record,
        // not at a copy.
        EXPECT_EQ(behaviour->powerup, &Controller().powerups[static_cast<std::size_t>(kind)]);
      }
    }
  }
}

TEST_F(Spawning, OffTheGridAPowerupKeepsThePlaceItWasCreatedWith) {
  const engine::Vector3 folderPlace{2.5f, -4.0f, 0};  // no cell is there
  // The folder is moved first so that a new child starts at a place no marker has. Rows 5 and -1
  // lie outside the five rows, so nothing moves the object from there.
  Controller().folder->GetTransform().SetPosition(folderPlace);
  for (int row : {5, -1}) {
    SCOPED_TRACE(row);
    engine::SceneObject& object = Controller().SpawnPowerup(2, KindIndex(PowerupType::DIAMOND), row);
    EXPECT_EQ(object.GetTransform().Position(), folderPlace);
    EXPECT_EQ(object.Name(), "Diamond");
  }
}

TEST_F(Spawning, AKindOrColumnOutsideTheSceneListsIsRefusedAndCreatesNothing) {
  const std::size_t before = Controller().folder->ChildCount();
  EXPECT_THROW(Controller().SpawnPowerup(0, 3, 0), std::out_of_range);
  EXPECT_THROW(Controller().SpawnPowerup(0, -1, 4), std::out_of_range);
  // The count is compared before the column case, so it speaks for the two refused kinds.
  EXPECT_EQ(Controller().folder->ChildCount(), before);
  EXPECT_THROW(Controller().SpawnPowerup(4, KindIndex(PowerupType::LIFE), 1), std::out_of_range);
}

TEST_F(Spawning, TheTutorialVariantCopiesTheGivenTemplateAndBindsNoRecord) {
  const engine::Template diamante = [](engine::Runtime& rt, engine::SceneObject* parent) -> engine::SceneObject& {
    engine::SceneObject& object = rt.CreateObject("diamante", parent);
    object.GetTransform().SetLocalPosition({-2, -4, 0});
    object.AddComponent<PowerupBehaviour>();
    return object;
  };
  // The column comes before the row here, while Marker takes the row first: column 3 in row 0 is
  // Marker(0, 3).
  engine::SceneObject& top = Controller().SpawnPowerupTutorial(3, 0, diamante);
  EXPECT_EQ(top.Name(), "diamante");
  EXPECT_EQ(top.Parent(), Controller().folder);
  EXPECT_EQ(top.GetTransform().Position(), Marker(0, 3));
  EXPECT_EQ(top.FindComponent<PowerupBehaviour>()->controller, &Controller());
  EXPECT_EQ(top.FindComponent<PowerupBehaviour>()->powerup, nullptr);

  engine::SceneObject& bottom = Controller().SpawnPowerupTutorial(3, 4, diamante);
  EXPECT_EQ(bottom.GetTransform().Position(), Marker(4, 3));
  engine::SceneObject& offGrid = Controller().SpawnPowerupTutorial(3, 5, diamante);
  EXPECT_EQ(offGrid.GetTransform().Position(), (engine::Vector3{-2, -4, 0}));
}
