// brinewick-save: prints a save file as JSON, or writes one from JSON.
//   brinewick-save decode FILE
//   brinewick-save encode JSON_FILE OUT
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/files/FileIo.h"
#include "platform/nrbf/Limits.h"
#include "platform/text/Printable.h"
#include "progress/GameDataJson.h"
#include "progress/GameDataSerializer.h"

namespace {

using brinewick::GameDataJson;
using brinewick::GameDataSerializer;

constexpr std::uintmax_t MAX_JSON_BYTES = 16 << 20;

// Messages quote file names and what the files hold: escaped, so that no byte of them reaches the terminal raw.
int Fail(const std::string& message) {
  std::cerr << "brinewick-save: " << engine::Printable(message) << "\n";
  return 1;
}

// The whole file, or nothing (with the reason on stderr) when it is missing, unreadable, too large, or
// a device or a pipe (never read, so /dev/zero or a pipe with no writer cannot hold the tool up).
std::optional<std::string> ReadInput(const std::filesystem::path& path, std::uintmax_t limit) {
  engine::FileIo::ReadResult read = engine::FileIo::ReadAtMost(path, limit);
  switch (read.status) {
    case engine::FileIo::ReadStatus::OK: return std::move(read.bytes);
    case engine::FileIo::ReadStatus::TOO_LARGE:
      Fail(path.string() + ": too large (more than " + std::to_string(limit) + " bytes)");
      break;
    case engine::FileIo::ReadStatus::NOT_A_FILE:
      Fail(path.string() + ": not a regular file (a device, a pipe or a folder); refusing to read it");
      break;
    case engine::FileIo::ReadStatus::MISSING:
    case engine::FileIo::ReadStatus::FAILED: Fail(path.string() + ": cannot read the file"); break;
  }
  return std::nullopt;
}

int Decode(const std::filesystem::path& file) {
  std::optional<std::string> bytes = ReadInput(file, engine::nrbf::Limits::MAX_INPUT_BYTES);
  if (!bytes) return 1;
  GameDataSerializer::Result result =
      GameDataSerializer::Deserialize(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  if (auto* other = std::get_if<GameDataSerializer::NotGameData>(&result)) {
    return Fail(file.string() + ": not a save: the stream holds " + other->typeName + ", not a GameData");
  }
  if (auto* error = std::get_if<GameDataSerializer::Error>(&result)) {
    return Fail(file.string() + ": cannot decode: " + error->message);
  }
  std::cout << GameDataJson::ToJson(std::get<brinewick::GameData>(result));
  return 0;
}

int Encode(const std::filesystem::path& jsonFile, const std::filesystem::path& out) {
  std::optional<std::string> text = ReadInput(jsonFile, MAX_JSON_BYTES);
  if (!text) return 1;
  GameDataJson::Result parsed = GameDataJson::FromJson(*text);
  if (auto* error = std::get_if<GameDataJson::Error>(&parsed)) return Fail(jsonFile.string() + ": " + error->message);
  std::vector<std::uint8_t> bytes;
  try {
    bytes = GameDataSerializer::Serialize(std::get<brinewick::GameData>(parsed));
  } catch (const std::invalid_argument& error) {
    return Fail(jsonFile.string() + ": too large for a save: " + error.what());
  }
  // Replace writes beside OUT and renames, so a failure leaves OUT as it was; a device or a pipe at OUT
  // is refused rather than replaced by a file.
  if (!engine::FileIo::Replace(out, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    return Fail(out.string() + ": cannot write the save");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "decode" && argc == 3) return Decode(argv[2]);
  if (command == "encode" && argc == 4) return Encode(argv[2], argv[3]);
  return Fail("usage: brinewick-save decode FILE | brinewick-save encode JSON_FILE OUT");
}
