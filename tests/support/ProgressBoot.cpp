/*
 * Sets up a headless offline run and gives tests a way to its save file. The constructor builds
 * the runtime and registers the scenes, but the game boots only in Start, so a test can plant a
 * save in between. Encode and Decode convert progress in memory, while WriteSaveBytes and
 * ReadSaveBytes move raw bytes, which lets a test store contents that are no valid save.
 */
#include "support/ProgressBoot.h"

#include <stdexcept>

#include "platform/files/FileIo.h"
#include "progress/GameDataSerializer.h"
#include "progress/SaveSystem.h"
#include "scenes/Boot.h"
#include "scenes/BuildList.h"

namespace testsupport {

using namespace brinewick;

// The runtime must be initialised first, since the table and the configuration are loaded from its
// assets folder.
ProgressBoot::ProgressBoot(std::optional<std::filesystem::path> dataRoot)
    : runtime({.dataRoot = std::move(dataRoot), .online = false}),
      table(LevelTable::Load(runtime.Folders().Assets() / LevelTable::FILE_NAME)),
      config(GameConfig::Load(runtime.Folders().Assets() / GameConfig::FILE_NAME)) {
  // Registered before the test's own scenes, so a stand-in for one of them keeps its build index.
  BuildList::Register(runtime);
}

void ProgressBoot::Start(int frames) {
  Boot::Start(runtime);
  Frames(frames);
}

void ProgressBoot::Frames(int frames) { runtime.StepFrames(frames, 1.0f / 60); }

std::filesystem::path ProgressBoot::SaveFile() const {
  return runtime.Folders().Data() / SaveSystem::FILE_NAME;
}

std::string ProgressBoot::Encode(const GameData& data) {
  const std::vector<std::uint8_t> bytes = GameDataSerializer::Serialize(data);
  return {bytes.begin(), bytes.end()};
}

GameData ProgressBoot::Decode(const std::string& bytes) {
  auto result = GameDataSerializer::Deserialize({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // Bytes that do not decode end the test with an exception rather than with default progress.
  if (!std::holds_alternative<GameData>(result)) throw std::runtime_error("not a readable save");
  return std::get<GameData>(std::move(result));
}

void ProgressBoot::WriteSave(const GameData& data) const { WriteSaveBytes(Encode(data)); }

void ProgressBoot::WriteSaveBytes(const std::string& bytes) const {
  if (!engine::FileIo::Replace(SaveFile(), bytes)) throw std::runtime_error("could not write the save");
}

std::string ProgressBoot::ReadSaveBytes() const {
  auto bytes = engine::FileIo::Read(SaveFile());
  if (!bytes) throw std::runtime_error("no save file");
  return *bytes;
}

}  // namespace testsupport
