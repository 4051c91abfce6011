#include "progress/GameManager.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "progress/PerkDefaults.h"
#include "progress/PerkSteps.h"
#include "progress/Saturating.h"
#include "progress/SaveSystem.h"
#include "progress/Stats.h"
#include "services/MyGameServices.h"

namespace brinewick {

void GameManager::Started() {
  // A second store removes its own object and loads nothing, so the progress held by the first
  // stays as it is.
  if (instance) {
    GetRuntime().Destroy(Object());
    return;
  }
  instance = this;
  GetRuntime().KeepAcrossLoads(Object());
  // The defaults must come first: LoadPerkData fills only entries that already exist, so an empty
  // perk list would take nothing from the save.
  InitializeLoadGame();
  LoadGame();
}

void GameManager::Destroyed() {
  // A duplicate is destroyed too, and must not clear the pointer to the store that stays.
  if (instance == this) instance = nullptr;
}

void GameManager::ApplicationPaused(bool paused) {
  if (paused && instance == this) SaveOnLeaving();
}

void GameManager::ApplicationQuitting() {
  if (instance == this) SaveOnLeaving();
}

void GameManager::SaveOnLeaving() {
  if (!awaitingCloud && SaveSystem::SnapshotOf(*this) != keptSnapshot) SaveGame();
  // The services' own state (achievements, scores) is written here too, never in a frame.
  GetRuntime().GetServices().Games().Flush();
}

Level& GameManager::GetLevel(std::int32_t numLevel) {
  if (numLevel < 1 || static_cast<std::size_t>(numLevel) > levels.size()) {
    throw std::out_of_range("no level number " + std::to_string(numLevel));
  }
  // Numbers start at 1 and positions at 0, so level 3 is levels[2].
  return levels[static_cast<std::size_t>(numLevel - 1)];
}

Perk& GameManager::GetPerksData(PerkType type) { return listaPowerups.at(static_cast<std::size_t>(type)); }

Perk& GameManager::GetMenuPowerup(PerkType type) {
  switch (type) {
    case PerkType::LIFE:
    case PerkType::CLESSIDRA:
    case PerkType::MULTIPLIER:
    case PerkType::DIAMOND:
    case PerkType::BOAT: return GetPerksData(type);
  }
  throw std::invalid_argument("no perk of type " + std::to_string(static_cast<int>(type)));
}

void GameManager::RemoveMoney(std::int32_t price) {
  // The balance is not checked here; callers ask VerifyEnoughMoney first, as Perk::LevelUp does. A
  // price of 75 against 50 coins would leave -25.
  actualMoney = Saturating::Subtract(actualMoney, price);
  SaveGame();
}

void GameManager::AddActualMoney(std::int32_t value) {
  // Unlike the other two money methods this does not save; the coins reach the disk with the next
  // SaveGame or on leaving the app.
  actualMoney = Saturating::Add(actualMoney, value);
  if (Stats::instance) Stats::instance->totalMoneyEarned = Saturating::Add(Stats::instance->totalMoneyEarned, value);
}

void GameManager::AddMoneyPurchased(std::int32_t value) {
  actualMoney = Saturating::Add(actualMoney, value);
  SaveGame();
}

void GameManager::SetLevelCompleted(std::int32_t numLevel) {
  Level& level = GetLevel(numLevel);
  if (!level.isCompleted) {
    level.isCompleted = true;
    if (MyGameServices::instance) MyGameServices::instance->UnlockLevelAchievement(numLevel);
    // The number used as an index is already the next level: completing 3 unlocks levels[3], which
    // is number 4. The last level has no successor, hence the bound.
    if (static_cast<std::size_t>(numLevel) < levels.size()) levels[static_cast<std::size_t>(numLevel)].isUnlocked = true;
  }
  SaveGame();
}

void GameManager::SaveGame() {
  if (awaitingCloud) {
    saveHeld = true;
    return;
  }
  // A failed local write keeps this save's copy from the cloud too; the progress stays in memory.
  if (!SaveSystem::SaveLocal(*this)) return;
  // Updated only after the local write succeeded, so after a failure the progress still counts as
  // unsaved and leaving the app tries again.
  keptSnapshot = SaveSystem::SnapshotOf(*this);
  SaveSystem::SaveToCloud(*this);
}

void GameManager::InitializeLoadGame() {
  actualMoney = 0;
  listaPowerups = PerkDefaults();
}

void GameManager::LoadGame() {
  std::optional<GameData> local;
  try {
    local = SaveSystem::LoadLocal();
  } catch (const SaveDecodeError& error) {
    // Kept aside at the next save; meanwhile it counts as no save, so a cloud copy can still be had.
    engine::Log::Error(std::string("Save couldn't be loaded: ") + error.what());
    unreadableSaveOnDisk = true;
  }
  if (!local) {
    // A save whose root is something else is no progress either; keep it from being overwritten.
    std::error_code error;
    unreadableSaveOnDisk = unreadableSaveOnDisk || std::filesystem::exists(SaveSystem::SavePath(), error);
    keptSnapshot = SaveSystem::SnapshotOf(*this);
    awaitingCloud = SaveSystem::LoadFromCloud();
    return;
  }
  ApplySnapshot(*local);
  keptSnapshot = SaveSystem::SnapshotOf(*this);
}

void GameManager::CloudFetchFoundNothing() {
  if (!awaitingCloud) return;
  awaitingCloud = false;
  if (saveHeld) {
    // Both flags are cleared before the call, since SaveGame would otherwise just hold the request
    // again.
    saveHeld = false;
    SaveGame();
  }
}

void GameManager::LoadCloudData(const GameData& cloudData) {
  // The copy replaces what was earned since start-up, a held save included; it is not on this
  // device's disk yet, so leaving the app writes it.
  awaitingCloud = false;
  saveHeld = false;
  ApplySnapshot(cloudData);
  if (LoadLevelsProgressCloud.HasSubscribers()) LoadLevelsProgressCloud.Invoke();
  if (LoadPerkValuesCloud.HasSubscribers()) LoadPerkValuesCloud.Invoke();
}

void GameManager::ApplySnapshot(const GameData& data) {
  actualMoney = data.actualMoney;
  LoadLevelData(data.levelsData.GetListaLivelli());
  LoadPerkData(data.perksData.GetListaPowerups());
  if (data.mystery) mysteryLevel.isUnlocked = data.mystery->isUnlocked;
}

void GameManager::LoadLevelData(const std::vector<Level>& stored) {
  // The shorter list sets the bound: 10 stored levels against 12 authored ones leave the last two
  // untouched. Only the two flags are copied, so rewards and prices stay as authored.
  for (std::size_t i = 0; i < stored.size() && i < levels.size(); ++i) {
    levels[i].isUnlocked = stored[i].isUnlocked;
    levels[i].isCompleted = stored[i].isCompleted;
  }
}

void GameManager::LoadPerkData(const std::vector<Perk>& stored) {
  const std::vector<Perk> defaults = PerkDefaults();
  for (std::size_t i = 0; i < stored.size() && i < listaPowerups.size() && i < defaults.size(); ++i) {
    // Only the level is taken: its value and price follow from it, so a damaged or edited save can
    // neither take a perk past its table nor below it.
    const Perk& fresh = defaults[i];
    const std::int32_t level = stored[i].actualLevel;
    if (level < 1 || level > fresh.maxLevel) {
      engine::Log::Error("Saved perk " + fresh.name.value_or("") + " has level " + std::to_string(level) +
                         ", outside 1.." + std::to_string(fresh.maxLevel) + "; held to that range");
    }
    listaPowerups[i] = PerkSteps::Of(fresh.type).AtLevel(fresh, level);
  }
}

}  // namespace brinewick
