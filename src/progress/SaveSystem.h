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
  // Unreadable saves kept: FILE_NAME + ".corrupt" is the latest, ".corrupt.1" and ".corrupt.2" older.
  static constexpr int CORRUPT_GENERATIONS = 3;

  static std::filesystem::path SavePath();
  // Writes the snapshot by atomic replace, so a crash leaves the old save or the new one. An unreadable
  // save on disk is first kept aside as FILE_NAME + ".corrupt"; when that fails nothing is written.
  // False (and logged) when nothing was written.
  static bool SaveLocal(GameManager& gameProgress);
  // None when there is no save or its root is not progress; throws SaveDecodeError when it can't be
  // read (larger than a save can be, not a regular file, or undecodable). Removes the temporaries of
  // saves killed midway first.
  static std::optional<GameData> LoadLocal();
  static void SaveToCloud(GameManager& gameProgress);
  // Starts the cloud fetch; false when there are no game services to ask.
  static bool LoadFromCloud();
  // The bytes SaveLocal would write for the store as it is now.
  static std::string SnapshotOf(const GameManager& gameProgress);
  // None for no bytes (none, or an empty payload); throws SaveDecodeError for bytes that are not progress.
  static std::optional<GameData> ConvertFromByteToData(const std::optional<std::string>& data);

 private:
  static std::string ConvertFromDataToByte(const GameData& source);
};

}  // namespace brinewick
