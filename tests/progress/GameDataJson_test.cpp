/*
 * Checks the JSON form of a save snapshot in both directions: text written by ToJson must read
 * back as an equal GameData, and altered text must be refused with a message that points at the
 * fault. Parse turns a refusal into a test failure, so the round-trip tests can compare snapshots
 * directly, and ThroughJson builds on it to send one float through a level record. The refusal
 * cases begin with the JSON of the sample save and edit one fragment of it, so they depend on the
 * exact spelling and spacing ToJson produces for that sample.
 */
#include "progress/GameDataJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <variant>

#include "support/SaveSamples.h"

namespace brinewick {
namespace {

// FromJson returns either a snapshot or an error. An error is recorded as a non-fatal failure and
// an empty snapshot is returned, so the calling test carries on with a valid object.
GameData Parse(const std::string& json) {
  GameDataJson::Result result = GameDataJson::FromJson(json);
  if (auto* error = std::get_if<GameDataJson::Error>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<GameData>(result);
}

TEST(GameDataJson, RoundTripsASnapshot) {
  GameData data = testsupport::SaveSamples::Full();
  data.perksData.listaPowerup[0].name.reset();
  // Two-byte and four-byte UTF-8 sequences sit beside a quote and a backslash, which JSON has to
  // escape.
  data.perksData.listaPowerup[1].description = "Caf\xC3\xA9 \"quoted\" \\ \xF0\x9F\x8F\xB4";
  data.perksData.listaPowerup[2].type = static_cast<PerkType>(-7);
  data.levelsData.listaLivelli[0].num = std::numeric_limits<std::int32_t>::min();
  data.levelsData.listaLivelli[1].price = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(Parse(GameDataJson::ToJson(data)), data);
  // The sample has a mystery record, so the first comparison covers it present and this second one
  // covers it absent.
  data.mystery.reset();
  EXPECT_EQ(Parse(GameDataJson::ToJson(data)), data);
}

TEST(GameDataJson, HasEveryFieldUnderItsName) {
  GameData data;
  data.actualMoney = 5;
  data.levelsData.AddLivello(Level{1, true, false, 20, 15, 0.5f, 100, 0});
  data.perksData.AddPowerup(Perk("Boat", std::nullopt, 2, 25000, 1.0f, PerkType::BOAT));
  // An ordered_json keeps the keys in the order they were written, so the comparison below pins
  // field order as well as names, while dump() drops whatever spacing ToJson used.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(GameDataJson::ToJson(data));
  EXPECT_EQ(
      json.dump(),
      R"({"actualMoney":5,"levelsData":{"listaLivelli":[{"num":1,"isUnlocked":true,"isCompleted":false,)"
      R"("pirateTarget":20,"valueForPirate":15,"clockSpeed":0.5,"reward":100,"price":0}]},"perksData":{"listaPowerup":)"
      R"([{"name":"Boat","description":null,"maxLevel":2,"actualLevel":1,"actualPrice":25000,"actualSkillValue":1.0,)"
      R"("type":4}]},"mystery":null})");
}

float ThroughJson(float value) {
  GameData data;
  data.levelsData.AddLivello(Level{1, false, false, 0, 0, value, 0, 0});
  // at(0) throws if Parse gave back its empty snapshot, so a refused float cannot lead to a read
  // past the end of the list.
  return Parse(GameDataJson::ToJson(data)).levelsData.listaLivelli.at(0).clockSpeed;
}

TEST(GameDataJson, KeepsEveryFloatBitForBit) {
  // The fixed seed gives the same 20000 bit patterns on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int i = 0; i < 20000; ++i) {
    auto bits = static_cast<std::uint32_t>(random());
    float value = std::bit_cast<float>(bits);
    // NaN has many bit patterns; the last check of this test asks only that a NaN stays one.
    if (std::isnan(value)) continue;
    // Bits are compared because == would accept 0.0 for -0.0. ASSERT ends the test at the first
    // mismatch instead of reporting thousands.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(ThroughJson(value)), bits) << value;
  }
  // In float arithmetic the last sum lands one step above 1.4f, so writing it as 1.4 would change
  // its bits.
  for (float value :
       {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1.0f + 0.2f + 0.2f}) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(ThroughJson(value)), std::bit_cast<std::uint32_t>(value)) << value;
  }
  EXPECT_TRUE(std::isnan(ThroughJson(std::numeric_limits<float>::quiet_NaN())));
}

TEST(GameDataJson, WritesTheShortestFloat) {
  GameData data;
  data.levelsData.AddLivello(Level{1, false, false, 0, 0, 0.1f, 0, 0});
  data.mystery = Level{2, false, false, 0, 0, std::numeric_limits<float>::infinity(), 0, 0};
  std::string json = GameDataJson::ToJson(data);
  // The comma is part of the search, so a longer spelling such as 0.10000000149011612, the same
  // float widened to double, does not match.
  EXPECT_NE(json.find("\"clockSpeed\": 0.1,"), std::string::npos) << json;
  // JSON has no number for infinity, so it is written as a quoted string.
  EXPECT_NE(json.find("\"clockSpeed\": \"Infinity\","), std::string::npos) << json;
}

struct BadJson {
  // Becomes the suffix of the generated test name, so it must be unique in the list.
  const char* name;
  const char* from;   // replaced in the JSON of the sample save (all of it when empty)...
  const char* to;     // ...by this
  const char* error;  // a fragment of the message
};

class GameDataJsonRejects : public testing::TestWithParam<BadJson> {};

TEST_P(GameDataJsonRejects, NamesTheFault) {
  std::string json = GameDataJson::ToJson(testsupport::SaveSamples::Full());
  std::string from = GetParam().from;
  // Searching for an empty string finds position 0, so the case that replaces the whole document
  // passes the check below too.
  std::size_t at = json.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  // Just the first match is replaced, which is why the flag case reports listaLivelli[0].
  json.replace(from.empty() ? 0 : at, from.empty() ? json.size() : from.size(), GetParam().to);
  GameDataJson::Result result = GameDataJson::FromJson(json);
  ASSERT_TRUE(std::holds_alternative<GameDataJson::Error>(result));
  EXPECT_NE(std::get<GameDataJson::Error>(result).message.find(GetParam().error), std::string::npos)
      << std::get<GameDataJson::Error>(result).message;
}

// Apart from the syntax and surrogate cases, the edits leave well-formed JSON, so the field checks
// have to find the fault. For example, putting 7 under listaLivelli moves the old array to a new
// key "x" to keep the brackets balanced. The integer cases lie one past each 32-bit limit,
// 2147483648 and -2147483649, and 1e39 is beyond the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GameDataJsonRejects,
    testing::Values(
        BadJson{"syntax", "{", "{{", "parse error"},
        BadJson{"not_an_object", "", "[1]", "document: expected an object"},
        BadJson{"missing_field", "\"actualMoney\": 12345,", "", "actualMoney: missing"},
        BadJson{"unknown_field", "\"actualMoney\": 12345,", "\"actualMoney\": 12345, \"gems\": 3,",
                "gems: unknown field"},
        BadJson{"text_for_integer", "\"actualMoney\": 12345", "\"actualMoney\": \"12345\"",
                "actualMoney: expected a 32-bit integer"},
        BadJson{"fraction_for_integer", "\"actualMoney\": 12345", "\"actualMoney\": 12.5", "expected a 32-bit integer"},
        BadJson{"integer_too_large", "\"actualMoney\": 12345", "\"actualMoney\": 2147483648",
                "expected a 32-bit integer"},
        BadJson{"integer_too_small", "\"actualMoney\": 12345", "\"actualMoney\": -2147483649",
                "expected a 32-bit integer"},
        BadJson{"number_for_flag", "\"isUnlocked\": true", "\"isUnlocked\": 1",
                "levelsData.listaLivelli[0].isUnlocked: expected true or false"},
        BadJson{"float_out_of_range", "\"clockSpeed\": 1.0", "\"clockSpeed\": 1e39", "number overflow"},
        BadJson{"text_for_float", "\"clockSpeed\": 1.0", "\"clockSpeed\": \"fast\"", "clockSpeed: expected a number"},
        BadJson{"lone_surrogate", "\"name\": \"Life\"", "\"name\": \"\\udc00\"", "parse error"},
        BadJson{"number_for_text", "\"name\": \"Life\"", "\"name\": 3",
                "perksData.listaPowerup[0].name: expected a string or null"},
        BadJson{"list_not_an_array", "\"listaLivelli\": [", "\"listaLivelli\": 7, \"x\": [",
                "listaLivelli: expected an array"},
        BadJson{"level_not_an_object", "\"listaLivelli\": [", "\"listaLivelli\": [3, ",
                "levelsData.listaLivelli[0]: expected an object"},
        BadJson{"mystery_not_an_object", "\"mystery\": {", "\"mystery\": 5, \"x\": {", "mystery: expected an object"},
        BadJson{"type_as_text", "\"type\": 0", "\"type\": \"LIFE\"", "type: expected a 32-bit integer"}),
    [](const testing::TestParamInfo<BadJson>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brinewick
