/*
 * Keeps integer and text settings in a map that is read from one file at construction and written
 * back whole after each change. Setters go through Put, which decides whether anything needs
 * writing, and then Save. Three pieces of state steer this: fileMatches says whether the file
 * holds the current values, damagedOnDisk that it must be kept aside before it is replaced, and
 * asLoaded names the keys whose loaded value has not been replaced since.
 */
#include "platform/settings/Settings.h"

#include <optional>
#include <string>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/text/JsonText.h"
#include "platform/text/Printable.h"

namespace engine {

Settings::Settings(std::filesystem::path file) : file(std::move(file)) { Load(); }

Settings::Settings(const AppFolders& folders) : Settings(folders.Data() / FILE_NAME) {}

void Settings::Load() {
  FileIo::RemoveStaleTemporaries(file.parent_path());  // left by a write that was killed midway
  FileIo::ReadResult read = FileIo::ReadAtMost(file, MAX_FILE_BYTES);
  if (read.status == FileIo::ReadStatus::MISSING) return;
  if (read.status != FileIo::ReadStatus::OK) {
    Log::Error("settings: could not read " + Printable(file.string()) + "; starting with empty settings");
    // While this is false, even a change that alters no value leads to a write.
    fileMatches = false;
    // A folder or a device there is refused by every write; a regular file is kept before one.
    damagedOnDisk = read.status != FileIo::ReadStatus::NOT_A_FILE;
    return;
  }
  SettingsCodec::Decoded decoded = SettingsCodec::Decode(read.bytes);
  // Values can come together with an error: the readable ones are used, and the error below still
  // marks the file as damaged.
  if (decoded.values) values = std::move(*decoded.values);
  for (const auto& [key, value] : values) asLoaded.insert(key);
  if (!decoded.error.empty()) {
    Log::Error("settings: " + Printable(file.string()) + " is damaged (" + decoded.error + "); keeping its " +
               std::to_string(values.size()) + " readable settings");
    fileMatches = false;
    damagedOnDisk = true;
  }
}

namespace {

const char* KindOf(const SettingsCodec::Value& value) {
  return std::holds_alternative<std::int32_t>(value) ? "an integer" : "a text";
}

}  // namespace

std::int32_t Settings::GetInt(std::string_view key) const {
  auto found = values.find(key);
  if (found == values.end()) return 0;
  if (const std::int32_t* held = std::get_if<std::int32_t>(&found->second)) return *held;
  Log::Error("settings: " + Printable(JsonText::Quoted(key)) + " holds a text, not an integer; it reads as 0");
  return 0;
}

std::string Settings::GetString(std::string_view key) const {
  auto found = values.find(key);
  if (found == values.end()) return {};
  if (const std::string* held = std::get_if<std::string>(&found->second)) return *held;
  Log::Error("settings: " + Printable(JsonText::Quoted(key)) + " holds an integer, not a text; it reads as \"\"");
  return {};
}

bool Settings::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void Settings::SetInt(std::string_view key, std::int32_t value) { Store(key, value); }

void Settings::SetString(std::string_view key, std::string_view value) {
  if (!JsonText::IsUtf8(value)) {
    Log::Error("settings: the text for \"" + Printable(key) + "\" is not valid UTF-8; not stored");
    return;
  }
  Store(key, std::string(value));
}

// Deleting an absent key writes nothing, unless an earlier read or write failed; then it serves as
// another attempt to save.
void Settings::DeleteKey(std::string_view key) {
  if (auto found = values.find(key); found != values.end()) {
    values.erase(found);
    asLoaded.erase(std::string(key));
  } else if (fileMatches) {
    return;
  }
  Save();
}

void Settings::DeleteAll() {
  if (values.empty() && fileMatches) return;
  values.clear();
  asLoaded.clear();
  Save();
}

const std::filesystem::path& Settings::File() const { return file; }

void Settings::Store(std::string_view key, SettingsCodec::Value value) {
  if (Put(key, std::move(value))) Save();
}

bool Settings::Put(std::string_view key, SettingsCodec::Value value) {
  if (!JsonText::IsUtf8(key)) {
    Log::Error("settings: a key is not valid UTF-8; not stored");
    return false;
  }
  auto found = values.find(key);
  if (found == values.end()) {
    // With a loaded text "12" under a key, SetInt(key, 5) comes here and the file is kept aside. A
    // later SetString on that key does not, as the key has left asLoaded by then.
    values.emplace(std::string(key), std::move(value));
  } else if (found->second.index() != value.index() && asLoaded.contains(key)) {
    // Not reset silently: the file that holds the old value is kept aside before it is replaced.
    Log::Error("settings: " + Printable(JsonText::Quoted(key)) + " held " + KindOf(found->second) + " and now holds " +
               KindOf(value) + "; " + Printable(file.string()) + " is kept aside before it is written");
    damagedOnDisk = true;
    found->second = std::move(value);
  } else if (found->second != value || !fileMatches) {
    found->second = std::move(value);
  } else {
    // An equal value already on disk needs no write, and the key stays in asLoaded because its
    // loaded value still stands.
    return false;
  }
  asLoaded.erase(std::string(key));
  return true;
}

void Settings::SetInts(std::span<const std::pair<std::string_view, std::int32_t>> entries) {
  bool changed = false;
  // Put stands left of || so that it runs for every entry; the other way round, entries after the
  // first change would be skipped. However many change, the file is written once.
  for (const auto& [key, value] : entries) changed = Put(key, value) || changed;
  if (changed) Save();
}

void Settings::Save() {
  if (damagedOnDisk) {
    if (!FileIo::KeepAside(file, CORRUPT_SUFFIX, CORRUPT_GENERATIONS)) {
      Log::Error("settings: " + Printable(file.string()) + " could not be kept aside; it is not overwritten");
      // damagedOnDisk stays true, so the next save tries to keep the file aside again before
      // writing; the new values live only in memory until then.
      fileMatches = false;
      return;
    }
    // Cleared before the write, so a failed Replace does not make the next save keep the file
    // aside a second time.
    damagedOnDisk = false;
  }
  // FileIo logs the reason of a failure; the flag makes the next change try again.
  fileMatches = FileIo::Replace(file, SettingsCodec::Encode(values));
}

}  // namespace engine
