/*
 * Buys perks through the shop's own two steps, an entry's button and then the confirm panel, and
 * compares labels, balance and saved data with a table of expected values. Coins and perk records
 * are put into the store before the menu is visited, so that the entries draw themselves from
 * them. The remaining tests take the edges: an exact price, one coin too few, a perk at its
 * maximum, coins lost before the confirm, and data replaced from the cloud.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/HandBuiltMenu.h"

using namespace menutest;

namespace {

// What an entry shows at one level: the value, the value after the next upgrade and its price.
// The last step of each perk is its maximum.
struct Shown {
  const char* value;
  // Empty on a perk's last row, where the next value is hidden and not compared.
  const char* next;
  const char* price;
};

// Row i of the levels is level i + 1, and buying at the price in one row leads to the next.
struct Progression {
  PerkType type;
  std::vector<Shown> levels;
};

const Progression PROGRESSIONS[] = {
    {PerkType::LIFE, {{"2", "3", "2,000"}, {"3", "4", "20,000"}, {"4", "", "MAX"}}},
    {PerkType::CLESSIDRA,
     {{"5s", "5.5s", "75"},
      {"5.5s", "6s", "250"},
      {"6s", "6.5s", "700"},
      {"6.5s", "7s", "2,000"},
      {"7s", "7.5s", "6,000"},
      {"7.5s", "8s", "18,000"},
      {"8s", "", "MAX"}}},
    {PerkType::MULTIPLIER,
     {{"x1", "x1.2", "150"},
      {"x1.2", "x1.4", "600"},
      {"x1.4", "x1.6", "2,500"},
      {"x1.6", "x1.8", "9,500"},
      {"x1.8", "x2", "25,000"},
      {"x2", "", "MAX"}}},
    {PerkType::DIAMOND,
     {{"0.5%", "1%", "75"}, {"1%", "1.5%", "600"}, {"1.5%", "2%", "5,000"}, {"2%", "2.5%", "35,000"}, {"2.5%", "", "MAX"}}},
    {PerkType::BOAT, {{"x1", "x3", "25,000"}, {"x3", "", "MAX"}}},
};

// The shop in a culture that groups with commas, so the prices read as in the table.
class PerkShop : public HandBuiltMenu {
 protected:
  // Set before a test visits the menu, because the labels take their number format from the
  // current culture.
  PerkShop() { engine::Culture::SetCurrent(engine::Culture::Invariant()); }

  static const std::string& Text(const engine::TextLabel* label) { return label->Text(); }
  // The coin label, the arrow and the next value: hidden together in the maximum look.
  static bool ShowsNextLevel(const PerkHandler& entry) {
    return entry.Object().FindChild("CoinsString_Txt")->ActiveFlag() &&
           entry.Object().FindChild("Freccia_Img")->ActiveFlag() && entry.nextValueText->Object().ActiveFlag();
  }
  // Makes one purchase and needs enough coins and an entry below its maximum, or the confirm panel
  // stays shut. A failed ASSERT leaves only this helper, so the calling test goes on with nothing
  // bought and its own checks fail too.
  void Upgrade(PerkHandler& entry) {
    entry.ActivePanel();
    ASSERT_TRUE(ConfirmController::link->confirmPanel->ActiveFlag());
    ConfirmController::link->ConfirmBUY();
  }
};

}  // namespace

TEST_F(PerkShop, EveryPerkShowsItsValuesAndPricesLevelByLevelUpToItsMaximum) {
  // Enough for everything in the table: all upgrades of the five perks together cost 152,450.
  Store().actualMoney = 1'000'000;
  VisitMenu();
  for (const Progression& perk : PROGRESSIONS) {
    PerkHandler& entry = Entry(perk.type);
    for (std::size_t i = 0; i < perk.levels.size(); ++i) {
      const Shown& shown = perk.levels[i];
      const bool last = i + 1 == perk.levels.size();
      SCOPED_TRACE(std::string(*entry.pw->name) + " level " + std::to_string(i + 1));
      EXPECT_EQ(Text(entry.valueText), shown.value);
      EXPECT_EQ(Text(entry.priceText), shown.price);
      EXPECT_EQ(Text(entry.actualLevelText), last ? "LV MAX" : "LV " + std::to_string(i + 1));
      EXPECT_EQ(ShowsNextLevel(entry), !last);
      // The maximum has no next value to compare, and Upgrade would fail here because a maxed
      // entry opens no confirm panel.
      if (last) break;
      EXPECT_EQ(Text(entry.nextValueText), shown.next);
      // Balance and price are read before the purchase, which moves actualPrice on to the next
      // level: for the hourglass it goes from 75 to 250, while the coins must drop by 75.
      const int balance = Store().actualMoney;
      const int price = entry.pw->actualPrice;
      Upgrade(entry);
      EXPECT_EQ(ConfirmController::link->nome, *entry.pw->name);
      EXPECT_EQ(Store().actualMoney, balance - price);
    }
  }
}

TEST_F(PerkShop, AnHourglassBoughtWithExactlyItsPriceLeavesNoCoins) {
  // The lower edge of what can be bought: 75 coins for a price of 75. One coin less brings the
  // warning instead, as a later test checks.
  Store().actualMoney = 75;
  VisitMenu();
  PerkHandler& entry = Entry(PerkType::CLESSIDRA);
  Upgrade(entry);
  EXPECT_EQ(Store().actualMoney, 0);
  EXPECT_EQ(Text(entry.actualLevelText), "LV 2");
  EXPECT_EQ(Text(entry.priceText), "250");
  EXPECT_EQ(Text(entry.valueText), "5.5s");
  EXPECT_EQ(Text(entry.nextValueText), "6s");
  // The list is indexed by the perk type's number. The test never saves by itself, so level 2 and
  // price 250 can have reached the saved data only through the purchase.
  const Perk saved = Saved().perksData.listaPowerup.at(static_cast<std::size_t>(PerkType::CLESSIDRA));
  EXPECT_EQ(saved.actualLevel, 2);
  EXPECT_EQ(saved.actualPrice, 250);
  EXPECT_EQ(Saved().actualMoney, 0);
}

TEST_F(PerkShop, AnEntryAtItsMaximumOpensNothing) {
  // Pays for the boat's single upgrade and leaves 0 coins, so the second press shows that a maxed
  // entry does not even raise the coin warning.
  Store().actualMoney = 25000;
  VisitMenu();
  PerkHandler& boat = Entry(PerkType::BOAT);
  Upgrade(boat);
  ASSERT_EQ(Text(boat.priceText), "MAX");
  boat.ActivePanel();
  EXPECT_FALSE(ConfirmController::link->confirmPanel->ActiveFlag());
  EXPECT_FALSE(ConfirmController::link->notEnoughMoneyPanel->ActiveFlag());
}

TEST_F(PerkShop, ARecordAlreadyAtItsMaximumStartsInTheMaximumLook) {
  Perk& life = Store().GetMenuPowerup(PerkType::LIFE);
  // These values match the last LIFE row of the table, level 3 with value 4, but here they come
  // from the record and not from purchases.
  life.actualLevel = 3;
  life.actualSkillValue = 4;
  life.actualPrice = Perk::MAXED_PRICE;
  VisitMenu();
  PerkHandler& entry = Entry(PerkType::LIFE);
  EXPECT_EQ(Text(entry.priceText), "MAX");
  EXPECT_EQ(Text(entry.actualLevelText), "LV MAX");
  EXPECT_EQ(Text(entry.valueText), "4");
  EXPECT_FALSE(ShowsNextLevel(entry));
}

TEST_F(PerkShop, WithoutTheCoinsTheButtonShowsTheWarningAndNothingElse) {
  Store().actualMoney = 74;
  VisitMenu();
  PerkHandler& entry = Entry(PerkType::CLESSIDRA);
  entry.ActivePanel();
  EXPECT_TRUE(ConfirmController::link->notEnoughMoneyPanel->ActiveFlag());
  EXPECT_FALSE(ConfirmController::link->confirmPanel->ActiveFlag());
  EXPECT_EQ(entry.pw->actualLevel, 1);
  EXPECT_EQ(Store().actualMoney, 74);
}

TEST_F(PerkShop, AConfirmWhoseCoinsAreGoneChangesNoPerkButSaves) {
  Store().actualMoney = 150;
  VisitMenu();
  PerkHandler& entry = Entry(PerkType::MULTIPLIER);
  entry.ActivePanel();
  // 150 coins were enough to open the panel, but 100 no longer cover the price of 150, so the
  // confirm has to compare balance and price again.
  Store().actualMoney = 100;
  ConfirmController::link->ConfirmBUY();
  EXPECT_EQ(entry.pw->actualLevel, 1);
  EXPECT_EQ(Text(entry.valueText), "x1");
  EXPECT_EQ(Text(entry.priceText), "150");
  // The 100 was written to the store only, so finding it in the saved data shows that the confirm
  // saves even when nothing is bought.
  EXPECT_EQ(Saved().actualMoney, 100);
}

TEST_F(PerkShop, ACloudCopyRedrawsTheEntries) {
  VisitMenu();
  // Made from a copy of the store, so only the diamond record differs. The entries are already
  // drawn by then, and no frame runs after the load, so the new texts must be set within
  // LoadCloudData itself.
  GameData cloud(Store());
  Perk& diamond = cloud.perksData.listaPowerup.at(static_cast<std::size_t>(PerkType::DIAMOND));
  diamond.actualLevel = 3;
  diamond.actualSkillValue = 1.5f;
  diamond.actualPrice = 5000;
  Store().LoadCloudData(cloud);
  PerkHandler& entry = Entry(PerkType::DIAMOND);
  EXPECT_EQ(Text(entry.actualLevelText), "LV 3");
  EXPECT_EQ(Text(entry.valueText), "1.5%");
  EXPECT_EQ(Text(entry.nextValueText), "2%");
  EXPECT_EQ(Text(entry.priceText), "5,000");
}
