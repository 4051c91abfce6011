#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/AppFolders.h"
#include "platform/settings/SettingsCodec.h"

namespace engine {

// Stored key-value settings: 32-bit integers and UTF-8 texts by key. The file (SettingsCodec's format)
// is read once, when the object is made, and atomically replaced on every change, so what is on disk
// is always a complete file. A missing file starts empty; a damaged one is logged at error level and
// also starts empty, and the next change overwrites it with a good file. A failed write is logged;
// the change stays in memory and is written again with the next change.
class Settings {
 public:
  static constexpr const char* FILE_NAME = "settings.json";

  explicit Settings(std::filesystem::path file);
  // The settings file in the persistent-data folder.
  explicit Settings(const AppFolders& folders);

  // A missing key, or one holding a text, reads as 0.
  std::int32_t GetInt(std::string_view key) const;
  // A missing key, or one holding an integer, reads as "".
  std::string GetString(std::string_view key) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, std::int32_t value);
  // Several integers with one write of the file.
  void SetInts(std::span<const std::pair<std::string_view, std::int32_t>> entries);
  // A key or text that is not valid UTF-8 is logged at error level and not stored.
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::filesystem::path& File() const;

 private:
  std::filesystem::path file;
  SettingsCodec::Values values;
  bool fileMatches = true;  // false while the file on disk lags behind `values` (damaged or unwritten)

  void Load();
  void Store(std::string_view key, SettingsCodec::Value value);
  // Changes the value in memory; true when the file must be written.
  bool Put(std::string_view key, SettingsCodec::Value value);
  void Save();
};

}  // namespace engine
