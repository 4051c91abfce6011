/*
 * Runs the coin warning through its whole cycle on hand-stepped frames: parked above the view,
 * dropping in, standing, then leaving and hidden again. The fixture hands out the two controllers
 * through their shared base type, each with the panel under it, so one loop puts both through the
 * same steps. The waits within a pass add up from the first call that shows the warning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menu/HandBuiltMenu.h"

using namespace menutest;

namespace {

constexpr float OFF_SCREEN_Y = WARNING_Y + NotEnoughCoinsWarning::OFF_SCREEN;

// The warning of the buy panel and the one of the perk confirmation, each with the panel it sits over.
struct Warning {
  const char* name;
  NotEnoughCoinsWarning* controller;
  engine::SceneObject* panelBelow;
  // Showing the warning deactivates the panel below for the buy panel and leaves it open for the
  // perk confirmation.
  bool closesPanelBelow;
};

class WarningPanel : public HandBuiltMenu {
 protected:
  // Looks the controllers up in the loaded scene, so VisitMenu has to come first.
  std::vector<Warning> Warnings() const {
    UnlockLevel& buy = Find<UnlockLevel>();
    ConfirmController& confirm = Find<ConfirmController>();
    return {{"buy", &buy, buy.unlockLevelPanel, true}, {"confirm", &confirm, confirm.confirmPanel, false}};
  }
  static float Y(const NotEnoughCoinsWarning& w) { return w.notEnoughMoneyPanel->GetTransform().Position().y; }
  static float ScaleX(const NotEnoughCoinsWarning& w) { return w.notEnoughMoneyPanel->GetTransform().LocalScale().x; }
};

}  // namespace

TEST_F(WarningPanel, WaitsOffScreenShrunkAndHidden) {
  VisitMenu();
  for (const Warning& warning : Warnings()) {
    NotEnoughCoinsWarning& w = *warning.controller;
    EXPECT_FLOAT_EQ(w.Y0_notEnoughMoneyPanel, WARNING_Y) << warning.name;
    EXPECT_FALSE(w.notEnoughMoneyPanel->ActiveFlag()) << warning.name;
    EXPECT_FLOAT_EQ(Y(w), OFF_SCREEN_Y) << warning.name;
    EXPECT_FLOAT_EQ(ScaleX(w), 1 / NotEnoughCoinsWarning::SHRINK) << warning.name;
  }
}

TEST_F(WarningPanel, DropsInForHalfASecondStaysTwoAndLeavesBeforeItHides) {
  VisitMenu();
  for (const Warning& warning : Warnings()) {
    NotEnoughCoinsWarning& w = *warning.controller;
    engine::SceneObject* below = warning.panelBelow;
    // Opened by hand, so that a panel found inactive after the call was closed by it and not
    // simply never open.
    below->SetActive(true);
    w.ActiveNotEnoughMoneyPanel();
    EXPECT_TRUE(w.notEnoughMoneyPanel->ActiveFlag()) << warning.name;
    EXPECT_EQ(below->ActiveFlag(), !warning.closesPanelBelow) << warning.name;
    Seconds(0.2f);
    EXPECT_LT(Y(w), OFF_SCREEN_Y) << warning.name;  // on its way, overshooting its place as it arrives
    EXPECT_GT(ScaleX(w), 1 / NotEnoughCoinsWarning::SHRINK) << warning.name;
    EXPECT_LT(ScaleX(w), 1) << warning.name;
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Y(w), WARNING_Y) << warning.name;
    EXPECT_NEAR(ScaleX(w), 1, 1e-5f) << warning.name;
    w.ActiveNotEnoughMoneyPanel();  // already up: no second drop, no longer stay
    // 0.45 s have passed by now, so this wait ends at 2.35 s and the next at 2.65 s; the warning
    // has to hide between the two.
    Seconds(1.9f);
    EXPECT_TRUE(w.notEnoughMoneyPanel->ActiveFlag()) << warning.name;
    EXPECT_FLOAT_EQ(Y(w), WARNING_Y) << warning.name;
    Seconds(0.3f);
    EXPECT_FALSE(w.notEnoughMoneyPanel->ActiveFlag()) << warning.name;
    EXPECT_FLOAT_EQ(Y(w), OFF_SCREEN_Y) << warning.name;
    EXPECT_NEAR(ScaleX(w), 1 / NotEnoughCoinsWarning::SHRINK, 1e-6f) << warning.name;
  }
}

TEST_F(WarningPanel, ShowsAgainAfterItHasHidden) {
  VisitMenu();
  NotEnoughCoinsWarning& w = Find<UnlockLevel>();
  w.ActiveNotEnoughMoneyPanel();
  Seconds(3);
  // A call on a warning still up starts no new drop, so the second show proves something only once
  // the first has hidden.
  ASSERT_FALSE(w.notEnoughMoneyPanel->ActiveFlag());
  w.ActiveNotEnoughMoneyPanel();
  Seconds(0.5f);
  EXPECT_TRUE(w.notEnoughMoneyPanel->ActiveFlag());
  EXPECT_FLOAT_EQ(Y(w), WARNING_Y);
}
