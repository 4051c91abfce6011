/*
 * Builds a working menu scene from bare objects for the menu tests and gives them short ways to
 * drive and inspect it. The constructor registers the scenes and starts the boot; VisitMenu then
 * loads the menu, which runs Build anew, and steps the frame in which the components start. A
 * visit therefore makes new objects, so a reference from an earlier visit must be looked up again,
 * while the store, the settings and the recorded links carry over.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "menu/ConfirmController.h"
#include "menu/FadeClips.h"
#include "menu/FadeController.h"
#include "menu/GameEvents.h"
#include "menu/LevelBox.h"
#include "menu/MenuManager.h"
#include "menu/MysteryBox.h"
#include "menu/PerkHandler.h"
#include "menu/RateBox.h"
#include "menu/UnlockLevel.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/ProgressBoot.h"

namespace menutest {

using namespace brinewick;

constexpr float FRAME = 1.0f / 60;
constexpr float FADE_SECONDS = 0.5f;
constexpr float WARNING_Y = 900;  // the not-enough-coins panels' resting height
constexpr PerkType PERK_TYPES[] = {PerkType::LIFE, PerkType::CLESSIDRA, PerkType::MULTIPLIER, PerkType::DIAMOND,
                                   PerkType::BOAT};

// Adds the label on a child object of its own, so a parent can carry several labels told apart by
// name.
inline engine::TextLabel& Label(engine::SceneObject& parent, const char* name) {
  return parent.GetRuntime().CreateObject(name, &parent).AddComponent<engine::TextLabel>();
}

// A fader over a full-screen curtain, with the four fade clips.
inline FadeController& AddFader(engine::Runtime& r, engine::SceneObject& canvas) {
  engine::SceneObject& object = r.CreateObject("Fader", &canvas);
  engine::Animator& animator = object.AddComponent<engine::Animator>();
  FadeController& fader = object.AddComponent<FadeController>();
  engine::SceneObject& curtain = r.CreateObject("Curtain", &object);
  curtain.AddComponent<engine::Image>();
  FadeClips::AddTo(animator, curtain.AddComponent<engine::FadeGroup>(), fader, FADE_SECONDS);
  return fader;
}

inline engine::SceneObject& AddWarning(engine::Runtime& r, engine::SceneObject& canvas, const char* name) {
  engine::SceneObject& panel = r.CreateObject(name, &canvas);
  panel.GetTransform().SetPosition({540, WARNING_Y, 0});
  return panel;
}

// The menu scene as the game's own would have it, without art: the purchase event, the fader, the buy
// and confirmation panels with their warnings, the level boxes, the Mystery box, one entry per perk
// and the main menu with its rate prompt. Every run object stays from the boot scene.
class HandBuiltMenu : public ::testing::Test {
 protected:
  testsupport::ProgressBoot boot;
  static constexpr int LEVEL_BOXES = 4;
  std::vector<std::string> opened;  // links handed to the platform
  int quits = 0;

  // Scenes are registered before boot.Start, and the culture is noted before a menu can change it.
  // The log echo is off while a test runs and back on in the destructor.
  HandBuiltMenu() : savedCulture(engine::Culture::Current()) {
    engine::Log::SetEcho(false);
    boot.runtime.RegisterScene("Menu", [this](engine::Runtime& r) { Build(r); });
    // The scenes a test can leave for hold just a canvas and a fader, enough to load and run a
    // frame.
    for (const char* name : {"Game", "Mystery", "Tutorial"}) {
      boot.runtime.RegisterScene(name, [](engine::Runtime& r) { AddFader(r, r.CreateObject("Canvas")); });
    }
    boot.Start();
  }
  // The menu fixes the number format for the whole run; the next test starts from the device's.
  ~HandBuiltMenu() override {
    engine::Culture::SetCurrent(savedCulture);
    engine::Log::SetEcho(true);
  }

 public:
  // Public because helpers outside the class, such as a free function that takes the fixture, use
  // these lookups too.
  GameManager& Store() const { return boot.Store(); }
  engine::Settings& Stored() { return boot.runtime.GetSettings(); }
  void Frames(int frames) { boot.runtime.StepFrames(frames, FRAME); }
  void Seconds(float seconds) { boot.runtime.StepSeconds(seconds, FRAME); }
  // A visit to the menu: the load and the frame that starts its components.
  void VisitMenu() {
    boot.runtime.LoadScene("Menu");
    Frames(1);
  }
  // The saved progress as a fresh start would read it.
  GameData Saved() const { return boot.Decode(boot.ReadSaveBytes()); }

  // A missing component throws at the lookup, so the test fails there and not later on a null
  // pointer.
  template <class T>
  T& Find() const {
    T* found = boot.runtime.FindComponentInScene<T>();
    if (!found) throw std::logic_error("the menu has no such component");
    return *found;
  }
  engine::SceneObject& Named(const std::string& name) const {
    engine::SceneObject* found = boot.runtime.FindNamed(name);
    if (!found) throw std::logic_error("the menu has no object " + name);
    return *found;
  }
  LevelBox& Box(int num) const { return *Named("Level" + std::to_string(num)).FindComponent<LevelBox>(); }
  float BoxAlpha(const std::string& name) const { return Named(name).FindComponent<engine::Image>()->GetColor().a; }
  // The perk entries are told apart by type alone, so Build must give each one a different type.
  PerkHandler& Entry(PerkType type) const {
    for (PerkHandler* entry : boot.runtime.FindComponentsInScene<PerkHandler>()) {
      if (entry->type == type) return *entry;
    }
    throw std::logic_error("no perk entry");
  }

 private:
  engine::Culture savedCulture;

  void Build(engine::Runtime& r) {
    engine::SceneObject& canvas = r.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // Quitting is counted instead of ending the run.
    r.CreateObject("GameEvents").AddComponent<GameEvents>().quit = [this] { ++quits; };
    AddFader(r, canvas);

    UnlockLevel& buy = r.CreateObject("UnlockLevel", &canvas).AddComponent<UnlockLevel>();
    buy.unlockLevelPanel = &r.CreateObject("BuyPanel", &canvas);
    buy.priceText = &Label(*buy.unlockLevelPanel, "Price_Txt");
    buy.unlockLevelPanel->SetActive(false);
    // Built active, unlike the buy panel. A test expects it off after a paid purchase, so turning
    // it off is left to the menu's own code.
    buy.notEnoughMoneyPanel = &AddWarning(r, canvas, "NotEnoughMoney");

    ConfirmController& confirm = r.CreateObject("ConfirmController", &canvas).AddComponent<ConfirmController>();
    confirm.confirmPanel = &r.CreateObject("ConfirmPanel", &canvas);
    confirm.confirmPanel->SetActive(false);
    confirm.notEnoughMoneyPanel = &AddWarning(r, canvas, "PerkNotEnoughMoney");

    for (int num = 1; num <= LEVEL_BOXES; ++num) {
      engine::SceneObject& box = r.CreateObject("Level" + std::to_string(num), &canvas);
      // An opaque colour with three different channels, so a test can see that dimming changes the
      // alpha alone.
      box.AddComponent<engine::Image>().SetColor({0.2f, 0.4f, 0.6f, 1});
      // Set before the first frame, in which the box starts and looks up its level.
      box.AddComponent<LevelBox>().numLevel = num;
      // Must stay the box's first child, because the tests reach the marker as Child(0).
      r.CreateObject("Completed", &box).SetActive(false);
    }
    engine::SceneObject& mystery = r.CreateObject("Mystery", &canvas);
    mystery.AddComponent<engine::Image>();
    mystery.AddComponent<MysteryBox>();

    engine::SceneObject& shop = r.CreateObject("PerkCanvas");
    engine::Canvas& shopCanvas = shop.AddComponent<engine::Canvas>();
    // Hides the shop by its canvas and leaves the entries active, so they still start, show their
    // values and react to purchases while the shop is closed.
    shopCanvas.SetEnabled(false);
    for (PerkType type : PERK_TYPES) {
      engine::SceneObject& entry = r.CreateObject("Perk" + std::to_string(static_cast<int>(type)), &shop);
      PerkHandler& handler = entry.AddComponent<PerkHandler>();
      handler.type = type;
      handler.priceText = &Label(entry, "Price_Txt");
      handler.actualLevelText = &Label(entry, "Level_Txt");
      handler.valueText = &Label(entry, "Value_Txt");
      handler.nextValueText = &Label(entry, "NextValue_Txt");
      Label(entry, "CoinsString_Txt");
      r.CreateObject("Freccia_Img", &entry).AddComponent<engine::Image>();
    }

    engine::SceneObject& rate = r.CreateObject("RateBox", &canvas);
    RateBox& rateBox = rate.AddComponent<RateBox>();
    rateBox.packageId = boot.config.packageId;
    // Links are kept in order for the test to compare; none is opened.
    rateBox.openUrl = [this](const std::string& url) { opened.push_back(url); };
    // An inactive object does not start, so the rate box finds its menu only in the frame after it
    // is shown.
    rate.SetActive(false);

    MenuManager& menu = r.CreateObject("MenuManager", &canvas).AddComponent<MenuManager>();
    menu.money = &Label(canvas, "Money_Txt");
    menu.tutorial = &r.CreateObject("Tutorial", &canvas);
    menu.tutorial->SetActive(false);
    menu.perkCanvas = &shopCanvas;
    // Given directly because the prompt is built inactive and the menu has to be able to show it.
    menu.rateBox = &rateBox;
  }
};

}  // namespace menutest
