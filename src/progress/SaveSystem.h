#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "progress/GameData.h"

namespace brinewick {

class GameManager;

// A save or cloud payload that is not a readable progress stream.
class SaveDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Turns the progress store into the saved snapshot and back: the local save file and the cloud payload
// hold the same bytes.
class SaveSystem {
 public:
  static constexpr const char* FILE_NAME = "Marrowtide.save";
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";

  static std::filesystem::path SavePath();
  // Writes the snapshot by atomic replace, so a crash leaves the old save or the new one. An unreadable
  // save on disk is first kept aside as FILE_NAME + ".corrupt". False (and logged) when the write failed.
  static bool SaveLocal(GameManager& gameProgress);
  // None when there is no save or its root is not progress; throws SaveDecodeError when it can't be read.
  static std::optional<GameData> LoadLocal();
  static void SaveToCloud(GameManager& gameProgress);
  static void LoadFromCloud();
  // None for no bytes; throws SaveDecodeError for bytes that are not progress.
  static std::optional<GameData> ConvertFromByteToData(const std::optional<std::string>& data);

 private:
  static std::string ConvertFromDataToByte(const GameData& source);
};

}  // namespace brinewick
