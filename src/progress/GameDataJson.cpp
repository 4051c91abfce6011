/*
 * Turns a save snapshot into JSON text and back, with the SavedFields tables driving both
 * directions so that levels and perks are written and read under the same names. Writing visits
 * the member pointer of a table entry and lets its type pick a FieldJson overload. Reading visits
 * the same entries through Fields, which notes the keys it took so that Done can refuse leftovers.
 * Errors travel as exceptions that name the path; FromJson turns them into an Error, while
 * LevelFromJson lets them reach its caller.
 */
#include "progress/GameDataJson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "progress/SavedFields.h"

namespace brinewick {

namespace {

// Floats are held as 32-bit values so that printing and parsing are exact for them.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// JSON has no number for these values and the library would print them as null, which could not be
// read back, so they become strings that Single recognises.
Json FloatJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

// The member's type picks the overload at compile time. A new type in the SavedFields tables needs
// an overload here and a matching Read in Fields.
Json FieldJson(std::int32_t value) { return value; }
Json FieldJson(bool value) { return value; }
Json FieldJson(float value) { return FloatJson(value); }
Json FieldJson(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }
Json FieldJson(PerkType type) { return static_cast<std::int32_t>(type); }

// A level or perk as an object of its fields, in field order.
template <typename Saved>
Json RecordJson(const Saved& saved, const auto& fields) {
  Json json = Json::object();
  for (const auto& field : fields) {
    json[std::string(field.name)] = std::visit([&](auto member) { return FieldJson(saved.*member); }, field.member);
  }
  return json;
}

// One JSON object being read: fields are taken by name, and any field left over is an error. Of either
// JSON form: the save's own, or the plain one the level table is parsed into (read as it is rather than
// converted, which would bring a second JSON library's worth of code into the web build).
template <class J>
class Fields {
 public:
  Fields(const J& json, std::string path) : json(json), path(std::move(path)) {
    // Uses `this->path` because plain `path` here names the parameter, which has been moved from.
    if (!json.is_object()) Fail(this->path, "expected an object");
  }

  [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error((where.empty() ? std::string("document") : where) + ": " + what);
  }

  std::string PathOf(std::string_view key) const {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
  }

  // Marks the key as taken, so each key is to be asked for once: Done compares the number of taken
  // keys with the size of the object.
  const J& Get(std::string_view key) {
    auto found = json.find(key);
    if (found == json.end()) Fail(PathOf(key), "missing");
    taken.emplace_back(key);
    return *found;
  }

  std::int32_t Int32(std::string_view key) {
    const J& value = Get(key);
    // Unsigned is tested first because the library counts unsigned values as integers too. Read as
    // signed, 18446744073709551615 would turn into -1 and seem to fit. As it is, 3000000000 fails
    // the first test, -5 passes the second, and 1.0 is refused as a float.
    bool fits = value.is_number_unsigned()  ? value.template get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                : value.is_number_integer() ? value.template get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                                  value.template get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
                                            : false;
    if (!fits) Fail(PathOf(key), "expected a 32-bit integer");
    return static_cast<std::int32_t>(value.template get<std::int64_t>());
  }

  bool Boolean(std::string_view key) {
    const J& value = Get(key);
    if (!value.is_boolean()) Fail(PathOf(key), "expected true or false");
    return value.template get<bool>();
  }

  float Single(std::string_view key) {
    const J& value = Get(key);
    if (value.is_number_float()) return value.template get<float>();  // the parser refuses numbers past the float range
    // A number written without a fraction, such as 3, is parsed as an integer and is accepted as
    // 3.0.
    if (value.is_number()) return static_cast<float>(value.template get<std::int64_t>());
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    Fail(PathOf(key), "expected a number");
  }

  std::optional<std::string> Text(std::string_view key) {
    const J& value = Get(key);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) Fail(PathOf(key), "expected a string or null");
    return value.template get<std::string>();
  }

  void Read(std::string_view key, std::int32_t& field) { field = Int32(key); }
  void Read(std::string_view key, bool& field) { field = Boolean(key); }
  void Read(std::string_view key, float& field) { field = Single(key); }
  void Read(std::string_view key, std::optional<std::string>& field) { field = Text(key); }
  void Read(std::string_view key, PerkType& field) { field = static_cast<PerkType>(Int32(key)); }

  // Equal counts mean that nothing is left over, as the taken keys were all found in the object.
  // The loop runs only to name the offending field.
  void Done() const {
    if (taken.size() == json.size()) return;
    for (const auto& [key, value] : json.items()) {
      if (std::find(taken.begin(), taken.end(), key) == taken.end()) Fail(PathOf(key), "unknown field");
    }
  }

 private:
  const J& json;
  std::string path;
  std::vector<std::string> taken;
};

// The result refers into the parsed document and lasts as long as that does.
const Json& ArrayField(Fields<Json>& fields, std::string_view key) {
  const Json& value = fields.Get(key);
  if (!value.is_array()) Fields<Json>::Fail(fields.PathOf(key), "expected an array");
  return value;
}

// A level or perk: every field present, none other.
template <typename Saved, class J>
Saved ReadRecord(const J& json, const std::string& path, const auto& fields) {
  Fields<J> read(json, path);
  Saved saved;
  for (const auto& field : fields) {
    // A missing or mistyped field throws here, before Done looks for extra ones.
    std::visit([&](auto member) { read.Read(field.name, saved.*member); }, field.member);
  }
  read.Done();
  return saved;
}

GameData ReadGameData(const Json& json) {
  Fields<Json> root(json, "");
  GameData data;
  data.actualMoney = root.Int32("actualMoney");
  Fields<Json> levels(root.Get("levelsData"), "levelsData");
  const Json& levelList = ArrayField(levels, "listaLivelli");
  for (std::size_t i = 0; i < levelList.size(); ++i) {
    // The index goes into the path, so an error in the third level starts with
    // "levelsData.listaLivelli[2]".
    data.levelsData.AddLivello(
        ReadRecord<Level>(levelList[i], "levelsData.listaLivelli[" + std::to_string(i) + "]", SavedFields::LEVEL));
  }
  levels.Done();
  Fields<Json> perks(root.Get("perksData"), "perksData");
  const Json& perkList = ArrayField(perks, "listaPowerup");
  for (std::size_t i = 0; i < perkList.size(); ++i) {
    data.perksData.AddPowerup(
        ReadRecord<Perk>(perkList[i], "perksData.listaPowerup[" + std::to_string(i) + "]", SavedFields::PERK));
  }
  perks.Done();
  // The key itself must be present even when there is no record; null is what leaves the optional
  // empty.
  const Json& mystery = root.Get("mystery");
  if (!mystery.is_null()) data.mystery = ReadRecord<Level>(mystery, "mystery", SavedFields::LEVEL);
  root.Done();
  return data;
}

}  // namespace

std::string GameDataJson::ToJson(const GameData& data) {
  Json levels = Json::array();
  for (const Level& level : data.levelsData.listaLivelli) levels.push_back(RecordJson(level, SavedFields::LEVEL));
  Json perks = Json::array();
  for (const Perk& perk : data.perksData.listaPowerup) perks.push_back(RecordJson(perk, SavedFields::PERK));
  // The library makes an object of a braced list whose items are all pairs that start with a
  // string. The ordered map keeps them in the order written here.
  Json json = {{"actualMoney", data.actualMoney},
               {"levelsData", {{"listaLivelli", std::move(levels)}}},
               {"perksData", {{"listaPowerup", std::move(perks)}}},
               {"mystery", data.mystery ? RecordJson(*data.mystery, SavedFields::LEVEL) : Json(nullptr)}};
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

Level GameDataJson::LevelFromJson(const nlohmann::json& json, const std::string& path) {
  return ReadRecord<Level>(json, path, SavedFields::LEVEL);
}

}  // namespace brinewick
