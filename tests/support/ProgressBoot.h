#pragma once

#include <filesystem>
#include <string>

#include "config/GameConfig.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "progress/GameData.h"
#include "progress/GameManager.h"
#include "progress/LevelTable.h"
#include "progress/Stats.h"
#include "services/MyGameServices.h"

namespace testsupport {

// A headless offline runtime started as every program starts the game (the build list, then the intro,
// which holds only the objects that live for the whole run), with the shipped level table and
// configuration at hand for comparisons.
class ProgressBoot {
 public:
  explicit ProgressBoot(std::optional<std::filesystem::path> dataRoot = std::nullopt);

  // Boots the game and runs `frames` frames of 1/60 s (sign-in and cloud replies take a frame each).
  void Start(int frames = 3);
  void Frames(int frames);

  std::filesystem::path SaveFile() const;
  void WriteSave(const brinewick::GameData& data) const;
  void WriteSaveBytes(const std::string& bytes) const;
  std::string ReadSaveBytes() const;
  // What a store with this state would save.
  static std::string Encode(const brinewick::GameData& data);
  static brinewick::GameData Decode(const std::string& bytes);

  brinewick::GameManager& Store() const { return *brinewick::GameManager::instance; }
  brinewick::Stats& Statistics() const { return *brinewick::Stats::instance; }
  brinewick::MyGameServices& Services() const { return *brinewick::MyGameServices::instance; }

  engine::HeadlessRuntime runtime;
  brinewick::LevelTable table;
  brinewick::GameConfig config;
};

}  // namespace testsupport
