/*
 * Shows one perk's shop entry and upgrades it when its purchase is announced. Starting subscribes
 * to purchases and to cloud copies of the perk values, then loads the record, step and prices and
 * fills the labels. A tap only checks the balance and opens a panel; the level rises later, when
 * the purchase event comes back with the perk's name. The labels are drawn from the shared record,
 * so they are written again after each change to it.
 */
#include "menu/PerkHandler.h"

#include "menu/ConfirmController.h"
#include "menu/GameEvents.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/kit/Captions.h"
#include "progress/GameManager.h"
#include "progress/PerkSteps.h"

namespace brinewick {
namespace {

// A perk's value with its unit: seconds for the hourglass, a factor for the coins and the boat.
std::string WithUnit(PerkType type, float value) {
  // The number follows the current culture, and only the unit around it depends on the perk; LIFE
  // falls through to the bare number.
  const std::string number = engine::NumberFormat::General(value, engine::Culture::Current());
  switch (type) {
    case PerkType::CLESSIDRA: return number + "s";
    case PerkType::MULTIPLIER:
    case PerkType::BOAT: return "x" + number;
    case PerkType::DIAMOND: return number + "%";
    case PerkType::LIFE: break;
  }
  return number;
}

}  // namespace

void PerkHandler::Started() {
  GameEvents::current->OnPurchase.Add(*this, [this](const std::string& name) { AcceptPurchase(name); });
  GameManager::LoadPerkValuesCloud.Add(*this, [this] { InitializePerkValues(); });
  InitializePerkValues();
}

// Runs at the start and again for each cloud copy. The step must be set before SetUnitaMisura,
// which adds it to the current value.
void PerkHandler::InitializePerkValues() {
  pw = &GameManager::instance->GetMenuPowerup(type);
  PerkSteps steps = PerkSteps::Of(type);
  nextValue = steps.nextValue;
  prices = std::move(steps.prices);
  SetUnitaMisura();
  ShowLevel();
}

void PerkHandler::Update(float) {
  // Compares versions each frame, so the labels are rewritten only after the shown texts have
  // changed.
  if (GetRuntime().Texts().Version() != shownTexts_) ShowLevel();
}

void PerkHandler::ShowLevel() {
  shownTexts_ = GetRuntime().Texts().Version();
  if (pw->actualLevel < pw->maxLevel) {
    actualLevelText->SetText(engine::Captions::Text("shop.levelPrefix") + std::to_string(pw->actualLevel));
    priceText->SetText(engine::NumberFormat::Grouped(pw->actualPrice, engine::Culture::Current()));
    return;
  }
  priceText->SetText(engine::Captions::Text("shop.max"));
  actualLevelText->SetText(engine::Captions::Text("shop.levelMax"));
  Object().FindChild("CoinsString_Txt")->SetActive(false);
  Object().FindChild("Freccia_Img")->SetActive(false);
  nextValueText->Object().SetActive(false);
}

void PerkHandler::SetUnitaMisura() {
  valueText->SetText(WithUnit(type, pw->actualSkillValue));
  // With a value of 5 and a step of 2, the hourglass shows "5s" now and "7s" next.
  nextValueText->SetText(WithUnit(type, pw->actualSkillValue + nextValue));
}

void PerkHandler::ActivePanel() {
  if (pw->actualLevel >= pw->maxLevel) return;
  if (GameManager::instance->VerifyEnoughMoney(pw->actualPrice)) {
    ConfirmController::link->ActiveConfirmPanel(pw->name.value_or(""));
  } else {
    ConfirmController::link->ActiveNotEnoughMoneyPanel();
  }
}

// Every entry hears every purchase, so the name picks the one to upgrade; a record without a name
// matches none. LevelUp comes first because both label methods read the record it changes.
void PerkHandler::AcceptPurchase(const std::string& name) {
  if (pw->name == name) {
    pw->LevelUp(nextValue, prices);
    ShowLevel();
    SetUnitaMisura();
  }
  // Every entry saves on every purchase, its own or not.
  GameManager::instance->SaveGame();
}

}  // namespace brinewick
