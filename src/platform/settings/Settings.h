#pragma once

#include <cstdint>
#include <set>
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
// is always a complete file. A missing file starts empty. A damaged one (a bad value, bad JSON, larger
// than a settings file can be) is logged at error level and keeps every setting that could be read;
// before the next change writes a good file it is kept aside as FILE_NAME + ".corrupt" (older copies
// ".corrupt.1", ".corrupt.2"), and while it cannot be kept aside it is not overwritten. A key read as the
// other type is logged; a change that stores the other type under a key still as the file had it (a
// counter found as a text) is logged and keeps that file aside the same way. A failed write is logged; the
// change stays in memory and is written again with the next change.
class Settings {
 public:
  static constexpr const char* FILE_NAME = "settings.json";
  static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
  static constexpr int CORRUPT_GENERATIONS = 3;
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

  explicit Settings(std::filesystem::path file);
  // The settings file in the persistent-data folder.
  explicit Settings(const AppFolders& folders);

  // A missing key, or one holding a text (logged), reads as 0.
  std::int32_t GetInt(std::string_view key) const;
  // A missing key, or one holding an integer (logged), reads as "".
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
  bool fileMatches = true;     // false while the file on disk lags behind `values` (damaged or unwritten)
  bool damagedOnDisk = false;  // the file on disk is a damaged one, to keep aside before it is replaced
  std::set<std::string, std::less<>> asLoaded;  // keys that still hold the value the file was read with

  void Load();
  void Store(std::string_view key, SettingsCodec::Value value);
  // Changes the value in memory; true when the file must be written.
  bool Put(std::string_view key, SettingsCodec::Value value);
  void Save();
};

}  // namespace engine
