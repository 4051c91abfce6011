/*
 * Loads the authored level table and refuses data that breaks the game's rules. Load hands the
 * file's bytes to Parse, which has ParseLevel check each record by itself and then checks its
 * place in the list. A std::runtime_error raised by these checks is rethrown with "level table: "
 * in front.
 */
#include "progress/LevelTable.h"

#include <rapidjson/document.h>
#include <stdexcept>
#include <string>

#include "platform/files/FileIo.h"
#include "platform/text/JsonText.h"
#include "progress/GameDataJson.h"

namespace brinewick {
namespace {

using engine::JsonText;

// The shark's step time is 0.6 − 0.02 × num seconds; it must stay positive.
constexpr int MAX_LEVEL_NUMBER = 29;

Level ParseLevel(const rapidjson::Value& entry, const std::string& path) {
  Level level = GameDataJson::LevelFromJson(entry, path);
  // Written as a negation so that NaN, which fails any comparison, is refused too.
  if (!(level.clockSpeed > 0)) throw std::runtime_error(path + ": clockSpeed must be positive");
  // Number 29 leaves a step of 0.6 − 0.58 = 0.02 seconds; 30 would leave none.
  if (level.num < 1 || level.num > MAX_LEVEL_NUMBER) {
    throw std::runtime_error(path + ": level number " + std::to_string(level.num) + " is outside 1.." +
                             std::to_string(MAX_LEVEL_NUMBER));
  }
  return level;
}

}  // namespace

LevelTable LevelTable::Parse(std::string_view json) {
  rapidjson::Document document;
  if (const rapidjson::ParseResult parsed = JsonText::Parse(json, document); !parsed) {
    throw std::runtime_error("level table: " + JsonText::ErrorText(parsed));
  }
  try {
    LevelTable table;
    for (const rapidjson::Value& entry : JsonText::ArrayMember(document, "levels").GetArray()) {
      table.levels.push_back(ParseLevel(entry, "levels[" + std::to_string(table.levels.size()) + "]"));
      const Level& added = table.levels.back();
      // The entry is already in the list, so the size equals its position plus one: the third must
      // have num 3, and a gap or duplicate fails.
      if (added.num != static_cast<std::int32_t>(table.levels.size())) {
        throw std::runtime_error("level at position " + std::to_string(table.levels.size() - 1) + " has num " +
                                 std::to_string(added.num));
      }
    }
    table.mystery = ParseLevel(JsonText::ObjectMember(document, "mystery"), "mystery");
    return table;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(std::string("level table: ") + error.what());
  }
}

LevelTable LevelTable::Load(const std::filesystem::path& file) {
  const auto bytes = engine::FileIo::Read(file);
  if (!bytes) throw std::runtime_error("level table " + file.string() + " is missing");
  return Parse(*bytes);
}

}  // namespace brinewick
