#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "progress/Level.h"

namespace brinewick {

// The authored level data: the numbered levels in order of `num` and the endless-mode record.
struct LevelTable {
  std::vector<Level> levels;
  Level mystery;

  // Parses the table's JSON; throws std::runtime_error naming the fault when the data breaks the rules
  // the game relies on (entry i has num i + 1, positive clock speeds, a mystery num within 1..29).
  static LevelTable Parse(std::string_view json);
  static LevelTable Load(const std::filesystem::path& file);
  // The table's file in the packaged data.
  static constexpr const char* FILE_NAME = "levels.json";
};

}  // namespace brinewick
