#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ListenerList.h"
#include "progress/GameData.h"
#include "progress/Level.h"
#include "progress/Perk.h"
#include "progress/PerkType.h"

namespace brinewick {

// The progress store: coin balance, levels, the endless-mode record, the five perks and the level the
// next match plays. One lives for the whole run; it writes through to the save file and the cloud.
// With no readable save (a fresh install, or a save that cannot be decoded) it asks the cloud and writes
// nothing until the fetch has answered, so defaults never cover a cloud copy.
class GameManager : public engine::Component {
 public:
  static inline GameManager* instance = nullptr;
  // Called after a cloud copy has been merged: the level boxes, then the perk entries.
  static inline engine::ListenerList<> LoadLevelsProgressCloud;
  static inline engine::ListenerList<> LoadPerkValuesCloud;

  std::vector<Perk> listaPowerups;
  std::vector<Level> levels;  // authored, set on the object before it starts
  Level mysteryLevel;         // authored
  std::int32_t actualLevel = 1;
  std::int32_t actualMoney = 0;

  // Throws std::out_of_range for a number outside 1..count.
  Level& GetLevel(std::int32_t numLevel);
  Perk& GetPerksData(PerkType type);
  // The same for the five perk types; any other value throws std::invalid_argument.
  Perk& GetMenuPowerup(PerkType type);

  std::int32_t GetMoney() const { return actualMoney; }
  std::int32_t GetActualMoney() const { return actualMoney; }
  bool VerifyEnoughMoney(std::int32_t price) const { return actualMoney >= price; }
  void RemoveMoney(std::int32_t price);
  void AddActualMoney(std::int32_t value);
  void AddMoneyPurchased(std::int32_t value);
  void SetLevelCompleted(std::int32_t numLevel);

  void SaveGame();
  void LoadGame();
  void LoadCloudData(const GameData& cloudData);
  // The cloud fetch made for want of a readable save ended without a snapshot (none, unreadable, not
  // signed in, or failed): the store may write again, and a save asked for meanwhile is made now.
  void CloudFetchFoundNothing();
  void InitializeLoadGame();

  // Set when the save on disk could not be read as progress: the next save keeps it aside first.
  bool unreadableSaveOnDisk = false;

 protected:
  void Started() override;
  void Destroyed() override;
  // Leaving the app (to the background or quitting) keeps what the player earned since the last save.
  void ApplicationPaused(bool paused) override;
  void ApplicationQuitting() override;

 private:
  // Saves when the progress differs from what was last loaded or saved (and the cloud has answered),
  // then has the game services write what they keep in memory.
  void SaveOnLeaving();
  void ApplySnapshot(const GameData& data);
  void LoadLevelData(const std::vector<Level>& stored);
  void LoadPerkData(const std::vector<Perk>& stored);

  std::string keptSnapshot;    // the save's bytes for the progress as last loaded or saved
  bool awaitingCloud = false;  // the cloud fetch made for want of a readable save has not answered yet
  bool saveHeld = false;       // a save was asked for while awaiting the cloud
};

}  // namespace brinewick
