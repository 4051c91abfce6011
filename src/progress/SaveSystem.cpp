#include "progress/SaveSystem.h"

#include <system_error>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "progress/GameDataSerializer.h"
#include "progress/GameManager.h"
#include "services/MyGameServices.h"

namespace brinewick {
namespace {

void KeepUnreadableSaveAside(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += SaveSystem::CORRUPT_SUFFIX;
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) {
    engine::Log::Error("Couldn't keep the unreadable save aside as " + aside.string() + ": " + error.message());
  } else {
    engine::Log::Info("Kept the unreadable save as " + aside.string());
  }
}

GameDataSerializer::Result Decode(const std::string& bytes) {
  return GameDataSerializer::Deserialize({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

}  // namespace

std::filesystem::path SaveSystem::SavePath() {
  return engine::Runtime::Current().Folders().Data() / FILE_NAME;
}

bool SaveSystem::SaveLocal(GameManager& gameProgress) {
  const std::filesystem::path path = SavePath();
  engine::Log::Info(path.string());
  if (gameProgress.unreadableSaveOnDisk) {
    gameProgress.unreadableSaveOnDisk = false;
    KeepUnreadableSaveAside(path);
  }
  return engine::FileIo::Replace(path, ConvertFromDataToByte(GameData(gameProgress)));
}

std::optional<GameData> SaveSystem::LoadLocal() {
  const std::filesystem::path path = SavePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    engine::Log::Error("Save doesn't exist");
    return std::nullopt;
  }
  const auto bytes = engine::FileIo::Read(path);
  if (!bytes) throw SaveDecodeError("the save file could not be read");
  GameDataSerializer::Result decoded = Decode(*bytes);
  if (auto* error = std::get_if<GameDataSerializer::Error>(&decoded)) throw SaveDecodeError(error->message);
  if (auto* data = std::get_if<GameData>(&decoded)) return std::move(*data);
  return std::nullopt;
}

void SaveSystem::SaveToCloud(GameManager& gameProgress) {
  if (MyGameServices::instance) MyGameServices::instance->SaveToCloud(ConvertFromDataToByte(GameData(gameProgress)));
}

void SaveSystem::LoadFromCloud() {
  if (MyGameServices::instance) MyGameServices::instance->TryLoadFromCloud();
}

std::string SaveSystem::ConvertFromDataToByte(const GameData& source) {
  const std::vector<std::uint8_t> bytes = GameDataSerializer::Serialize(source);
  return {bytes.begin(), bytes.end()};
}

std::optional<GameData> SaveSystem::ConvertFromByteToData(const std::optional<std::string>& data) {
  if (!data) return std::nullopt;
  GameDataSerializer::Result decoded = Decode(*data);
  if (auto* error = std::get_if<GameDataSerializer::Error>(&decoded)) throw SaveDecodeError(error->message);
  if (auto* other = std::get_if<GameDataSerializer::NotGameData>(&decoded)) {
    throw SaveDecodeError("invalid type: the payload holds a " + other->typeName);
  }
  return std::get<GameData>(std::move(decoded));
}

}  // namespace brinewick
