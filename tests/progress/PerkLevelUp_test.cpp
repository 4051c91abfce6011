/*
 * Buys perk upgrades through Perk::LevelUp on a started store and checks that level, value, price
 * and coins change together or not at all. LevelUp charges the price held in the record to the
 * store's actualMoney and takes the next price from the list it is handed, so the tests set the
 * balance first. The saved-level test writes a save with an altered record, starts on it and buys
 * with the steps PerkSteps gives.
 */
#include <gtest/gtest.h>

#include <limits>

#include "progress/PerkDefaults.h"
#include "progress/PerkSteps.h"
#include "support/ProgressBoot.h"

using namespace brinewick;
using testsupport::ProgressBoot;

namespace {
// Starting leaves no save file, so a test can take the file's absence as proof that a refused
// upgrade saved nothing.
struct PerkUpgrades : ::testing::Test {
  void SetUp() override { boot.Start(); }
  ProgressBoot boot;
  GameManager& Store() { return boot.Store(); }
};
}  // namespace

TEST_F(PerkUpgrades, AtItsMaximumOrWithoutTheCoinsNothingChanges) {
  Perk& boat = Store().GetPerksData(PerkType::BOAT);
  Store().actualMoney = 24999;
  boat.LevelUp(1.0f, {});
  EXPECT_EQ(boat.actualLevel, 1);
  EXPECT_EQ(Store().actualMoney, 24999);
  EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));

  Store().actualMoney = 25000;  // exactly the price: goes through and leaves 0
  boat.LevelUp(1.0f, {});       // a maximum of 2 never reads the price list
  EXPECT_EQ(boat.actualLevel, 2);
  EXPECT_EQ(boat.actualPrice, 9999999);
  EXPECT_EQ(boat.actualSkillValue, 2.0f);
  EXPECT_EQ(Store().actualMoney, 0);
  EXPECT_EQ(boot.Decode(boot.ReadSaveBytes()).perksData.GetListaPowerups()[4].actualLevel, 2);  // saved

  // More than the 9999999 a maxed perk is priced at, so it is the maximum level that refuses here
  // and not the coins.
  Store().actualMoney = 99999999;
  boat.LevelUp(1.0f, {});
  EXPECT_EQ(boat.actualLevel, 2);
  EXPECT_EQ(Store().actualMoney, 99999999);
}

TEST_F(PerkUpgrades, PricesComeFromTheListByTheNewLevel) {
  Perk& life = Store().GetPerksData(PerkType::LIFE);
  Store().actualMoney = 100000;
  // The index is the new level less one: reaching level 2 reads prices[1], 20000. The 1000 is not
  // charged, as the first upgrade pays the 2000 the record already held.
  const std::vector<int> prices{1000, 20000};
  life.LevelUp(1.0f, prices);
  EXPECT_EQ(life.actualLevel, 2);
  EXPECT_EQ(life.actualPrice, 20000);
  EXPECT_EQ(Store().actualMoney, 98000);  // the old price was paid
  // Pays the 20000 and reaches the last level, where prices[2] would lie past the list's end and
  // is not read.
  life.LevelUp(1.0f, prices);
  EXPECT_EQ(life.actualLevel, 3);
  EXPECT_EQ(life.actualPrice, 9999999);
  EXPECT_EQ(Store().actualMoney, 78000);
}

TEST_F(PerkUpgrades, ValuesAccumulateAsSinglePrecisionFloats) {
  Perk& multiplier = Store().GetPerksData(PerkType::MULTIPLIER);
  multiplier.maxLevel = 10;
  Store().actualMoney = 1000000;
  const std::vector<int> prices(10, 1);
  // Added up in the same rounded steps as the perk's value, so the two can be compared exactly.
  float expected = 1.0f;
  for (int i = 0; i < 5; ++i) {
    multiplier.LevelUp(0.2f, prices);
    expected += 0.2f;
  }
  EXPECT_EQ(multiplier.actualSkillValue, expected);
  EXPECT_NE(multiplier.actualSkillValue, 2.0f);  // about 2.0000002
  EXPECT_NEAR(multiplier.actualSkillValue, 2.0f, 1e-6f);
}

namespace {

struct SavedLevelCase {
  std::int32_t saved;
  std::int32_t loaded;
  float value;
  std::int32_t price;
  bool sells;  // an upgrade can still be bought
};

// Life: levels 1 to 3, 2 lives at level 1 and one more per level, 2000 then 20000 coins.
const SavedLevelCase SAVED_LEVEL_CASES[] = {
    {-1, 1, 2.0f, 2000, true},
    {0, 1, 2.0f, 2000, true},
    {2, 2, 3.0f, 20000, true},
    {4, 3, 4.0f, Perk::MAXED_PRICE, false},
    {std::numeric_limits<std::int32_t>::max(), 3, 4.0f, Perk::MAXED_PRICE, false},
};

}  // namespace

TEST(SavedPerkLevels, AreHeldToTheirTableWithTheValueAndPriceTheLevelGivesAndTheShopSellsSafely) {
  for (const SavedLevelCase& c : SAVED_LEVEL_CASES) {
    SCOPED_TRACE(c.saved);
    ProgressBoot boot;
    GameData data;
    data.perksData.SetLista(PerkDefaults());
    Perk& saved = data.perksData.listaPowerup[static_cast<std::size_t>(PerkType::LIFE)];
    saved.actualLevel = c.saved;
    saved.actualSkillValue = 50.0f;  // neither is taken from the save: both follow from the level
    saved.actualPrice = -7;
    data.actualMoney = 100000;
    boot.WriteSave(data);
    boot.Start();

    Perk& life = boot.Store().GetMenuPowerup(PerkType::LIFE);
    EXPECT_EQ(life.actualLevel, c.loaded);
    EXPECT_EQ(life.actualSkillValue, c.value);
    EXPECT_EQ(life.actualPrice, c.price);

    // What the shop's purchase does: the upgrade by its own table, then a save.
    const PerkSteps steps = PerkSteps::Of(PerkType::LIFE);
    // Saved at 2, the upgrade costs 20000, reaches level 3 and leaves 80000. Saved at 4, the level
    // is held to the maximum of 3 and the 100000 stay.
    life.LevelUp(steps.nextValue, steps.prices);
    boot.Store().SaveGame();
    const Perk written = boot.Decode(boot.ReadSaveBytes()).perksData.listaPowerup[0];
    EXPECT_EQ(written.actualLevel, c.sells ? c.loaded + 1 : c.loaded);
    EXPECT_LE(written.actualLevel, life.maxLevel);
    EXPECT_EQ(boot.Store().actualMoney, c.sells ? 100000 - c.price : 100000);
  }
}

TEST_F(PerkUpgrades, WithoutAPriceForTheNewLevelNothingIsPaid) {
  Store().actualMoney = 100000;
  Perk& life = Store().GetPerksData(PerkType::LIFE);
  life.actualLevel = -1;  // held to 1 when loaded; a record made some other way
  // The new level would be 0, whose index in the list is -1.
  life.LevelUp(1.0f, {1000, 20000});
  Perk& hourglass = Store().GetPerksData(PerkType::CLESSIDRA);
  hourglass.LevelUp(0.5f, {75});  // too short for level 2 of 7
  EXPECT_EQ(life.actualLevel, -1);
  EXPECT_EQ(hourglass.actualLevel, 1);
  EXPECT_EQ(hourglass.actualSkillValue, 5.0f);
  EXPECT_EQ(Store().actualMoney, 100000);
  EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));
}
