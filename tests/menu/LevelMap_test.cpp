/*
 * Drives the menu's level map through a hand-built menu scene and checks what the player sees,
 * what the store holds and what reaches the save file. A press on an unlocked box sets the level
 * and fades to its scene, while a press on a locked one opens the buy panel. A purchase is tested
 * either through the panel, ActiveBuyPanel and then ConfirmBUY, or by raising EnterConfirm
 * directly, where no price is involved. The boxes, the panel and the tests share the records in
 * Store(), so a change made there can be read back without fetching it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/HandBuiltMenu.h"

using namespace menutest;

namespace {

using LevelMap = HandBuiltMenu;

// The ids are C strings, so the tests wrap one side in std::string before comparing; a plain ==
// would compare addresses.
struct Purchase {
  const char* box;  // the box's object
  const char* id;
  int price;
};

// The shipped table: level 2 costs 500, level 3 1000, the Mystery mode 5000.
constexpr Purchase PURCHASES[] = {{"Level2", "2", 500}, {"Level3", "3", 1000}, {"Mystery", "Mystery", 5000}};

// Takes the Mystery name or a level number in digits; std::stoi throws on other words. The result
// refers to the store's own record, so it shows changes made by a purchase.
Level& RecordOf(GameManager& store, const std::string& id) {
  return id == MysteryBox::nome ? store.mysteryLevel : store.GetLevel(std::stoi(id));
}

}  // namespace

TEST_F(LevelMap, BoxesAreDimWhileLockedAndKeepTheirColourAndCompletedOnesShowTheirMarker) {
  // Set before the visit, so the boxes' first drawing has to pick it up.
  Store().GetLevel(1).isCompleted = true;
  VisitMenu();
  EXPECT_FLOAT_EQ(BoxAlpha("Level1"), 1);
  for (const char* locked : {"Level2", "Level3", "Level4", "Mystery"}) {
    EXPECT_FLOAT_EQ(BoxAlpha(locked), LevelBox::LOCKED_ALPHA) << locked;
  }
  // Locking may touch only the alpha; red, green and blue must stay as the scene gave them.
  const engine::Color colour = Named("Level2").FindComponent<engine::Image>()->GetColor();
  EXPECT_EQ(colour, (engine::Color{0.2f, 0.4f, 0.6f, LevelBox::LOCKED_ALPHA}));
  // The first child of a level box is its completed marker.
  EXPECT_TRUE(Box(1).Object().Child(0)->ActiveFlag());
  EXPECT_FALSE(Box(2).Object().Child(0)->ActiveFlag());
  // Compares addresses: the box must hold the store's record itself, since a copy would miss later
  // unlocks.
  EXPECT_EQ(Box(3).level, &Store().GetLevel(3));
  EXPECT_EQ(Box(3).fadeController, &Find<FadeController>());
}

TEST_F(LevelMap, AnUnlockedBoxSetsTheLevelAndFadesToItsMatch) {
  Store().mysteryLevel.isUnlocked = true;
  Store().GetLevel(3).isUnlocked = true;
  for (const auto& [box, scene, level] : {std::tuple{"Level3", "Game", 3}, std::tuple{"Mystery", "Mystery", 11}}) {
    VisitMenu();
    // Lets a fade's length pass in the menu before the press, so the FadeOut seen below comes from
    // the press.
    Seconds(FADE_SECONDS);
    if (std::string(box) == "Mystery") {
      Find<MysteryBox>().LoadLevel();
    } else {
      Box(3).LoadLevel();
    }
    EXPECT_EQ(Store().actualLevel, level) << box;
    EXPECT_EQ(Find<engine::Animator>().CurrentState(), "FadeOut") << box;
    // The two waits bracket the change of scene: 0.05 s before the fade's end the menu is still
    // active, and 0.05 s after it the new scene is.
    Seconds(FADE_SECONDS - 0.05f);
    EXPECT_EQ(boot.runtime.ActiveSceneName(), "Menu") << box;
    Seconds(0.1f);
    EXPECT_EQ(boot.runtime.ActiveSceneName(), scene) << box;
  }
}

TEST_F(LevelMap, ALockedBoxOffersItselfForItsPriceAndLoadsNothing) {
  VisitMenu();
  UnlockLevel& buy = Find<UnlockLevel>();
  for (const Purchase& purchase : PURCHASES) {
    if (std::string(purchase.id) == "Mystery") {
      Find<MysteryBox>().LoadLevel();
    } else {
      Box(std::stoi(purchase.id)).LoadLevel();
    }
    EXPECT_TRUE(buy.unlockLevelPanel->ActiveFlag()) << purchase.id;
    EXPECT_EQ(buy.nome, purchase.id);
    // The panel stays open from one row to the next, so the id and price are what prove that each
    // press replaced the offer.
    EXPECT_EQ(buy.prezzo, purchase.price);
  }
  EXPECT_EQ(buy.priceText->Text(), "5,000");
  Seconds(1);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Menu");
  EXPECT_EQ(Store().actualLevel, 1);
}

// Covers the boundary where balance and price are equal, such as 500 - 500 = 0, so the check for
// enough coins must let equality through.
TEST_F(LevelMap, BuyingWithExactlyThePriceLeavesNoCoinsAndTheSaveHoldsBothChanges) {
  for (const Purchase& purchase : PURCHASES) {
    VisitMenu();
    // Set again for each row, because the purchase before it left 0 coins.
    Store().actualMoney = purchase.price;
    UnlockLevel& buy = Find<UnlockLevel>();
    buy.ActiveBuyPanel(purchase.id, purchase.price);
    buy.ConfirmBUY();
    EXPECT_EQ(Store().actualMoney, 0) << purchase.id;
    EXPECT_TRUE(RecordOf(Store(), purchase.id).isUnlocked);
    EXPECT_FLOAT_EQ(BoxAlpha(purchase.box), 1);
    EXPECT_FALSE(buy.unlockLevelPanel->ActiveFlag());
    EXPECT_FALSE(buy.notEnoughMoneyPanel->ActiveFlag());
    const GameData saved = Saved();
    EXPECT_EQ(saved.actualMoney, 0);
    // The saved list counts from zero, so id "3" is read at index 2. The reference points into
    // saved, which lives until the end of the row.
    const Level& record = purchase.id == std::string("Mystery")
                              ? *saved.mystery
                              : saved.levelsData.listaLivelli.at(static_cast<std::size_t>(std::stoi(purchase.id) - 1));
    EXPECT_TRUE(record.isUnlocked) << purchase.id;
  }
}

TEST_F(LevelMap, APriceOfNothingIsAlwaysAffordable) {
  VisitMenu();
  UnlockLevel& buy = Find<UnlockLevel>();
  buy.ActiveBuyPanel("4", 0);
  // The balance is 0 here as well, so 0 coins must cover a price of 0.
  buy.ConfirmBUY();
  EXPECT_TRUE(Store().GetLevel(4).isUnlocked);
  EXPECT_EQ(Store().actualMoney, 0);
}

TEST_F(LevelMap, TheLastOfferMadeIsTheOneBought) {
  VisitMenu();
  Store().actualMoney = 5000;
  UnlockLevel& buy = Find<UnlockLevel>();
  buy.ActiveBuyPanel("2", 500);
  buy.ActiveBuyPanel("3", 1000);
  buy.ConfirmBUY();
  EXPECT_FALSE(Store().GetLevel(2).isUnlocked);
  EXPECT_TRUE(Store().GetLevel(3).isUnlocked);
  // Only the second offer is charged: 5000 - 1000 = 4000, where paying for both would leave 3500.
  EXPECT_EQ(Store().actualMoney, 4000);
}

TEST_F(LevelMap, APurchaseReachesOnlyTheBoxWithItsId) {
  VisitMenu();
  const std::vector<Perk> perks = Store().listaPowerups;
  Find<GameEvents>().EnterConfirm("3");
  // Level 1 is open from the start and 3 was just bought; every other numbered level must still be
  // locked.
  for (int num = 1; num <= LEVEL_BOXES; ++num) EXPECT_EQ(Store().GetLevel(num).isUnlocked, num <= 1 || num == 3) << num;
  EXPECT_FLOAT_EQ(BoxAlpha("Level3"), 1);
  EXPECT_FLOAT_EQ(BoxAlpha("Level2"), LevelBox::LOCKED_ALPHA);
  EXPECT_FALSE(Store().mysteryLevel.isUnlocked);
  EXPECT_FLOAT_EQ(BoxAlpha("Mystery"), LevelBox::LOCKED_ALPHA);
  EXPECT_EQ(Store().listaPowerups, perks);

  Find<GameEvents>().EnterConfirm("Mystery");
  EXPECT_TRUE(Store().mysteryLevel.isUnlocked);
  EXPECT_FALSE(Store().GetLevel(2).isUnlocked);
}

TEST_F(LevelMap, AnIdNobodyOwnsChangesNothingButThePerkEntriesStillSave) {
  VisitMenu();
  const std::vector<Level> levels = Store().levels;
  const std::vector<Perk> perks = Store().listaPowerups;
  // With no save file beforehand, finding one at the end proves that the confirmation wrote it.
  ASSERT_FALSE(std::filesystem::exists(boot.SaveFile()));
  Find<GameEvents>().EnterConfirm("99");
  EXPECT_EQ(Store().levels, levels);
  EXPECT_EQ(Store().listaPowerups, perks);
  EXPECT_FALSE(Store().mysteryLevel.isUnlocked);
  EXPECT_TRUE(std::filesystem::exists(boot.SaveFile()));
}

TEST_F(LevelMap, NotEnoughCoinsShowsTheWarningClosesTheBuyPanelAndChangesNothing) {
  VisitMenu();
  // One coin short of the price, the nearest balance that must be refused.
  Store().actualMoney = 999;
  UnlockLevel& buy = Find<UnlockLevel>();
  buy.ActiveBuyPanel("3", 1000);
  buy.ConfirmBUY();
  EXPECT_TRUE(buy.notEnoughMoneyPanel->ActiveFlag());
  EXPECT_FALSE(buy.unlockLevelPanel->ActiveFlag());
  EXPECT_EQ(Store().actualMoney, 999);
  EXPECT_FALSE(Store().GetLevel(3).isUnlocked);
  EXPECT_FLOAT_EQ(BoxAlpha("Level3"), LevelBox::LOCKED_ALPHA);
  EXPECT_FALSE(std::filesystem::exists(boot.SaveFile()));
}

TEST_F(LevelMap, ThePriceShowsCommaGroupsInEveryDeviceLanguage) {
  // German groups digits with a point, as in 1.500, so text formatted by the current culture would
  // fail the comparisons below.
  engine::Culture::SetCurrent(*engine::Culture::Find("de-DE"));
  VisitMenu();
  UnlockLevel& buy = Find<UnlockLevel>();
  for (const auto& [price, text] : {std::pair{1500, "1,500"}, std::pair{25000, "25,000"}, std::pair{999, "999"}}) {
    buy.ActiveBuyPanel("2", price);
    EXPECT_EQ(buy.priceText->Text(), text);
  }
}

// The mend: a box drawn dim brightens when a cloud copy unlocks its level or the Mystery mode.
TEST_F(LevelMap, ACloudCopyRedrawsTheBoxesWithTheirNewLocks) {
  VisitMenu();
  ASSERT_FLOAT_EQ(BoxAlpha("Level2"), LevelBox::LOCKED_ALPHA);
  ASSERT_FLOAT_EQ(BoxAlpha("Mystery"), LevelBox::LOCKED_ALPHA);
  // Starts as a snapshot of the current store, so the cloud copy differs only in the three flags
  // set below.
  GameData cloud(Store());
  cloud.levelsData.listaLivelli[0].isCompleted = true;
  cloud.levelsData.listaLivelli[1].isUnlocked = true;
  ASSERT_TRUE(cloud.mystery);
  cloud.mystery->isUnlocked = true;
  // No frame or new visit follows, so the boxes must redraw during this call.
  Store().LoadCloudData(cloud);
  EXPECT_FLOAT_EQ(BoxAlpha("Level2"), 1);
  EXPECT_FLOAT_EQ(BoxAlpha("Mystery"), 1);
  EXPECT_FLOAT_EQ(BoxAlpha("Level3"), LevelBox::LOCKED_ALPHA);
  EXPECT_TRUE(Box(1).Object().Child(0)->ActiveFlag());
  // The lock must be lifted in behaviour as well as in colour: the press now sets the level and
  // leaves the buy panel closed.
  Box(2).LoadLevel();
  EXPECT_FALSE(Find<UnlockLevel>().unlockLevelPanel->ActiveFlag());
  EXPECT_EQ(Store().actualLevel, 2);
  Find<MysteryBox>().LoadLevel();
  EXPECT_FALSE(Find<UnlockLevel>().unlockLevelPanel->ActiveFlag());
  EXPECT_EQ(Store().actualLevel, Store().mysteryLevel.num);
}

TEST_F(LevelMap, EachVisitHoldsOneCloudRegistrationPerBox) {
  // The events are static and outlive a scene, so boxes that failed to unregister would pile up,
  // giving three times the count after three visits.
  for (int visit = 0; visit < 3; ++visit) VisitMenu();
  // The level boxes and the Mystery box.
  EXPECT_EQ(GameManager::LoadLevelsProgressCloud.Count(), static_cast<std::size_t>(LEVEL_BOXES) + 1);
  EXPECT_EQ(GameManager::LoadPerkValuesCloud.Count(), std::size(PERK_TYPES));
  boot.runtime.LoadScene("Game");
  Frames(1);
  // The Game scene has no listeners of its own, so leaving the menu must bring both counts down to
  // zero.
  EXPECT_EQ(GameManager::LoadLevelsProgressCloud.Count(), 0u);
  EXPECT_EQ(GameManager::LoadPerkValuesCloud.Count(), 0u);
}
