/*
 * Moves progress between the live store, the save file and the cloud. Going out, a GameData is
 * built from the GameManager and serialized to bytes, which SaveLocal writes to disk and
 * SaveToCloud hands to the game services. Coming back, LoadLocal and ConvertFromByteToData decode
 * bytes into a GameData and return it, leaving the store to the caller. The store's
 * unreadableSaveOnDisk flag makes SaveLocal keep the file on disk aside before it writes.
 */
#include "progress/SaveSystem.h"

#include <system_error>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/nrbf/Limits.h"
#include "platform/text/Printable.h"
#include "progress/GameDataSerializer.h"
#include "progress/GameManager.h"
#include "services/MyGameServices.h"

namespace brinewick {
namespace {

// Passes the buffer by address and length, so zero bytes inside the stream do not cut it short.
GameDataSerializer::Result Decode(const std::string& bytes) {
  return GameDataSerializer::Deserialize({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

std::filesystem::path SaveSystem::SavePath() {
  return engine::Runtime::Current().Folders().Data() / FILE_NAME;
}

bool SaveSystem::SaveLocal(GameManager& gameProgress) {
  const std::filesystem::path path = SavePath();
  engine::Log::Info(engine::Printable(path.string()));
  if (gameProgress.unreadableSaveOnDisk) {
    if (!engine::FileIo::KeepAside(path, CORRUPT_SUFFIX, CORRUPT_GENERATIONS)) {
      // Never written over: the progress stays in memory and the next save tries again.
      engine::Log::Error("The unreadable save couldn't be kept aside; it is not overwritten");
      return false;
    }
    // Cleared only once the old file has been kept, so later saves go straight to Replace and
    // don't push another generation aside.
    gameProgress.unreadableSaveOnDisk = false;
  }
  return engine::FileIo::Replace(path, ConvertFromDataToByte(GameData(gameProgress)));
}

std::optional<GameData> SaveSystem::LoadLocal() {
  const std::filesystem::path path = SavePath();
  engine::FileIo::RemoveStaleTemporaries(path.parent_path());  // left by a save that was killed midway
  const engine::FileIo::ReadResult read = engine::FileIo::ReadAtMost(path, engine::nrbf::Limits::MAX_INPUT_BYTES);
  // A missing file gives none while the other failures throw, so a caller can tell having no
  // progress from having progress that could not be read.
  switch (read.status) {
    case engine::FileIo::ReadStatus::OK: break;
    case engine::FileIo::ReadStatus::MISSING: engine::Log::Error("Save doesn't exist"); return std::nullopt;
    case engine::FileIo::ReadStatus::TOO_LARGE: throw SaveDecodeError("the save file is too large");
    case engine::FileIo::ReadStatus::NOT_A_FILE: throw SaveDecodeError("the save is not a regular file");
    case engine::FileIo::ReadStatus::FAILED: throw SaveDecodeError("the save file could not be read");
  }
  GameDataSerializer::Result decoded = Decode(read.bytes);
  if (auto* error = std::get_if<GameDataSerializer::Error>(&decoded)) throw SaveDecodeError(error->message);
  if (auto* data = std::get_if<GameData>(&decoded)) return std::move(*data);
  // A stream that decoded to some other root type ends here; ConvertFromByteToData throws for that
  // same case.
  return std::nullopt;
}

void SaveSystem::SaveToCloud(GameManager& gameProgress) {
  // Without game services the call does nothing and reports nothing.
  if (MyGameServices::instance) MyGameServices::instance->SaveToCloud(ConvertFromDataToByte(GameData(gameProgress)));
}

bool SaveSystem::LoadFromCloud() {
  if (!MyGameServices::instance) return false;
  MyGameServices::instance->TryLoadFromCloud();
  return true;
}

std::string SaveSystem::SnapshotOf(const GameManager& gameProgress) { return ConvertFromDataToByte(GameData(gameProgress)); }

std::string SaveSystem::ConvertFromDataToByte(const GameData& source) {
  const std::vector<std::uint8_t> bytes = GameDataSerializer::Serialize(source);
  return {bytes.begin(), bytes.end()};
}

std::optional<GameData> SaveSystem::ConvertFromByteToData(const std::optional<std::string>& data) {
  if (!data || data->empty()) return std::nullopt;
  GameDataSerializer::Result decoded = Decode(*data);
  if (auto* error = std::get_if<GameDataSerializer::Error>(&decoded)) throw SaveDecodeError(error->message);
  if (auto* other = std::get_if<GameDataSerializer::NotGameData>(&decoded)) {
    throw SaveDecodeError("invalid type: the payload holds a " + engine::Printable(other->typeName));
  }
  // The checks above have ruled out the error and the foreign type; std::get would throw if the
  // result still held either.
  return std::get<GameData>(std::move(decoded));
}

}  // namespace brinewick
