/*
 * Buys perk upgrades against a started store and follows the coins, level, price and skill value
 * through each purchase. LevelUp takes the amount to add to the skill value and a price list, and
 * it pays from the store's balance, so the tests set that balance first.
 */
#include <gtest/gtest.h>

#include "support/ProgressBoot.h"

using namespace brinewick;
using testsupport::ProgressBoot;

namespace {
struct PerkUpgrades : ::testing::Test {
  void SetUp() override { boot.Start(); }
  ProgressBoot boot;
  GameManager& Store() { return boot.Store(); }
};
}  // namespace

TEST_F(PerkUpgrades, AtItsMaximumOrWithoutTheCoinsNothingChanges) {
  Perk& boat = Store().GetPerksData(PerkType::BOAT);
  // One coin short of the boat's price of 25000: the purchase is refused whole and no save is
  // written.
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

  Store().actualMoney = 99999999;
  boat.LevelUp(1.0f, {});
  EXPECT_EQ(boat.actualLevel, 2);
  EXPECT_EQ(Store().actualMoney, 99999999);
}

TEST_F(PerkUpgrades, PricesComeFromTheListByTheNewLevel) {
  Perk& life = Store().GetPerksData(PerkType::LIFE);
  Store().actualMoney = 100000;
  // The entry is picked by new level minus one: reaching level 2 reads prices[1], 20000. Level 3
  // is the maximum, so the price becomes 9999999 instead.
  const std::vector<int> prices{1000, 20000};
  life.LevelUp(1.0f, prices);
  EXPECT_EQ(life.actualLevel, 2);
  EXPECT_EQ(life.actualPrice, 20000);
  EXPECT_EQ(Store().actualMoney, 98000);  // the old price was paid
  life.LevelUp(1.0f, prices);
  EXPECT_EQ(life.actualLevel, 3);
  EXPECT_EQ(life.actualPrice, 9999999);
  EXPECT_EQ(Store().actualMoney, 78000);
}

TEST_F(PerkUpgrades, ValuesAccumulateAsSinglePrecisionFloats) {
  Perk& multiplier = Store().GetPerksData(PerkType::MULTIPLIER);
  // Raised so that five upgrades fit below the maximum.
  multiplier.maxLevel = 10;
  Store().actualMoney = 1000000;
  const std::vector<int> prices(10, 1);
  float expected = 1.0f;
  for (int i = 0; i < 5; ++i) {
    multiplier.LevelUp(0.2f, prices);
    // Repeats the same rounded additions. Computing 1 + 5 * 0.2 in one step could give exactly 2
    // and miss the drift.
    expected += 0.2f;
  }
  EXPECT_EQ(multiplier.actualSkillValue, expected);
  EXPECT_NE(multiplier.actualSkillValue, 2.0f);  // about 2.0000002
  EXPECT_NEAR(multiplier.actualSkillValue, 2.0f, 1e-6f);
}
