#include "progress/GameDataJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

namespace brinewick {

namespace {

// Floats are held as 32-bit values so that printing and parsing are exact for them.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

Json FloatJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

Json TextJson(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json LevelJson(const Level& level) {
  return {{"num", level.num},
          {"isUnlocked", level.isUnlocked},
          {"isCompleted", level.isCompleted},
          {"pirateTarget", level.pirateTarget},
          {"valueForPirate", level.valueForPirate},
          {"clockSpeed", FloatJson(level.clockSpeed)},
          {"reward", level.reward},
          {"price", level.price}};
}

Json PerkJson(const Perk& perk) {
  return {{"name", TextJson(perk.name)},
          {"description", TextJson(perk.description)},
          {"maxLevel", perk.maxLevel},
          {"actualLevel", perk.actualLevel},
          {"actualPrice", perk.actualPrice},
          {"actualSkillValue", FloatJson(perk.actualSkillValue)},
          {"type", static_cast<std::int32_t>(perk.type)}};
}

// One JSON object being read: fields are taken by name, and any field left over is an error.
class Fields {
 public:
  Fields(const Json& json, std::string path) : json(json), path(std::move(path)) {
    if (!json.is_object()) Fail(this->path, "expected an object");
  }

  [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error((where.empty() ? std::string("document") : where) + ": " + what);
  }

  std::string PathOf(std::string_view key) const {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }

  const Json& Get(std::string_view key) {
    auto found = json.find(key);
    if (found == json.end()) Fail(PathOf(key), "missing");
    taken.emplace_back(key);
    return *found;
  }

  std::int32_t Int32(std::string_view key) {
    const Json& value = Get(key);
    bool fits = value.is_number_unsigned()  ? value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                : value.is_number_integer() ? value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                                  value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
                                            : false;
    if (!fits) Fail(PathOf(key), "expected a 32-bit integer");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
  }

  bool Boolean(std::string_view key) {
    const Json& value = Get(key);
    if (!value.is_boolean()) Fail(PathOf(key), "expected true or false");
    return value.get<bool>();
  }

  float Single(std::string_view key) {
    const Json& value = Get(key);
    if (value.is_number_float()) return value.get<float>();  // the parser refuses numbers past the float range
    if (value.is_number()) return static_cast<float>(value.get<std::int64_t>());
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    Fail(PathOf(key), "expected a number");
  }

  std::optional<std::string> Text(std::string_view key) {
    const Json& value = Get(key);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) Fail(PathOf(key), "expected a string or null");
    return value.get<std::string>();
  }

  void Done() const {
    if (taken.size() == json.size()) return;
    for (const auto& [key, value] : json.items()) {
      if (std::find(taken.begin(), taken.end(), key) == taken.end()) Fail(PathOf(key), "unknown field");
    }
  }

 private:
  const Json& json;
  std::string path;
  std::vector<std::string> taken;
};

const Json& ArrayField(Fields& fields, std::string_view key) {
  const Json& value = fields.Get(key);
  if (!value.is_array()) Fields::Fail(fields.PathOf(key), "expected an array");
  return value;
}

Level ReadLevel(const Json& json, const std::string& path) {
  Fields fields(json, path);
  Level level;
  level.num = fields.Int32("num");
  level.isUnlocked = fields.Boolean("isUnlocked");
  level.isCompleted = fields.Boolean("isCompleted");
  level.pirateTarget = fields.Int32("pirateTarget");
  level.valueForPirate = fields.Int32("valueForPirate");
  level.clockSpeed = fields.Single("clockSpeed");
  level.reward = fields.Int32("reward");
  level.price = fields.Int32("price");
  fields.Done();
  return level;
}

Perk ReadPerk(const Json& json, const std::string& path) {
  Fields fields(json, path);
  Perk perk;
  perk.name = fields.Text("name");
  perk.description = fields.Text("description");
  perk.maxLevel = fields.Int32("maxLevel");
  perk.actualLevel = fields.Int32("actualLevel");
  perk.actualPrice = fields.Int32("actualPrice");
  perk.actualSkillValue = fields.Single("actualSkillValue");
  perk.type = static_cast<PerkType>(fields.Int32("type"));
  fields.Done();
  return perk;
}

GameData ReadGameData(const Json& json) {
  Fields root(json, "");
  GameData data;
  data.actualMoney = root.Int32("actualMoney");
  Fields levels(root.Get("levelsData"), "levelsData");
  const Json& levelList = ArrayField(levels, "listaLivelli");
  for (std::size_t i = 0; i < levelList.size(); ++i) {
    data.levelsData.AddLivello(ReadLevel(levelList[i], "levelsData.listaLivelli[" + std::to_string(i) + "]"));
  }
  levels.Done();
  Fields perks(root.Get("perksData"), "perksData");
  const Json& perkList = ArrayField(perks, "listaPowerup");
  for (std::size_t i = 0; i < perkList.size(); ++i) {
    data.perksData.AddPowerup(ReadPerk(perkList[i], "perksData.listaPowerup[" + std::to_string(i) + "]"));
  }
  perks.Done();
  const Json& mystery = root.Get("mystery");
  if (!mystery.is_null()) data.mystery = ReadLevel(mystery, "mystery");
  root.Done();
  return data;
}

}  // namespace

std::string GameDataJson::ToJson(const GameData& data) {
  Json levels = Json::array();
  for (const Level& level : data.levelsData.listaLivelli) levels.push_back(LevelJson(level));
  Json perks = Json::array();
  for (const Perk& perk : data.perksData.listaPowerup) perks.push_back(PerkJson(perk));
  Json json = {{"actualMoney", data.actualMoney},
               {"levelsData", {{"listaLivelli", std::move(levels)}}},
               {"perksData", {{"listaPowerup", std::move(perks)}}},
               {"mystery", data.mystery ? LevelJson(*data.mystery) : Json(nullptr)}};
  // Texts read from a stream are not checked as UTF-8; invalid bytes print as U+FFFD.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

GameDataJson::Result GameDataJson::FromJson(std::string_view text) {
  try {
    return ReadGameData(Json::parse(text));
  } catch (const Json::exception& error) {
    return Error{error.what()};
  } catch (const std::runtime_error& error) {
    return Error{error.what()};
  }
}

Level GameDataJson::LevelFromJson(const nlohmann::json& json, const std::string& path) { return ReadLevel(json, path); }

}  // namespace brinewick
