/*
 * Checks the authored level table from two sides: the shipped file must satisfy the rules other
 * code builds on, and small JSON tables with one fault must be refused with a message that points
 * to it.
 */
#include <gtest/gtest.h>

#include "progress/LevelTable.h"

using namespace brinewick;

namespace {
// Builds a valid level by default, so a case differs from a good table in just the value it
// passes.
std::string LevelJson(int num, float clock = 1.0f) {
  return R"({"num": )" + std::to_string(num) +
         R"(, "isUnlocked": true, "isCompleted": false, "pirateTarget": 10, "valueForPirate": 10, "clockSpeed": )" +
         std::to_string(clock) + R"(, "reward": 100, "price": 0})";
}
std::string Table(const std::string& levels, const std::string& mystery) {
  return R"({"levels": [)" + levels + R"(], "mystery": )" + mystery + "}";
}
}  // namespace

TEST(LevelTableData, TheShippedTableKeepsTheRulesTheGameReliesOn) {
  const LevelTable table = LevelTable::Load(std::filesystem::path(BRINEWICK_ASSET_DIR) / LevelTable::FILE_NAME);
  ASSERT_EQ(table.levels.size(), 10u);  // the level achievements and backgrounds exist for 1..10
  for (std::size_t i = 0; i < table.levels.size(); ++i) EXPECT_EQ(table.levels[i].num, static_cast<int>(i) + 1);
  EXPECT_TRUE(table.levels[0].isUnlocked);
  // The number of the endless level feeds this formula: 11 gives 0.38, while 30 brings it down to
  // about 0, which is why the table with 30 below is refused.
  EXPECT_GT(0.6f - 0.02f * static_cast<float>(table.mystery.num), 0.0f);  // the shark stays positive
}

TEST(LevelTableData, BrokenTablesAreRefusedNamingTheFault) {
  struct Case {
    std::string json;
    std::string mentions;
  };
  // Level numbers must run on from 1 without gaps, so 1 followed by 3 fails at "num 3".
  for (const Case& c : {
           Case{Table(LevelJson(1) + "," + LevelJson(3), LevelJson(11)), "num 3"},
           Case{Table(LevelJson(1, 0.0f), LevelJson(11)), "clockSpeed"},
           Case{Table(LevelJson(1), LevelJson(30)), "30"},
           Case{Table(LevelJson(1), R"({"num": 11})"), "mystery"},
           Case{"not json", "level table"},
       }) {
    try {
      LevelTable::Parse(c.json);
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
    }
  }
}
