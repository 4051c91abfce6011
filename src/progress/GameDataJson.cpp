/*
 * Turns the progress snapshot into indented JSON and back. Both directions take the fields of
 * levels and perks from the same SavedFields tables, so names and types cannot drift apart. When
 * reading, each object is wrapped in a Fields, which hands out members by name, builds the path
 * for messages and finally refuses names that were not taken. Failures travel as
 * std::runtime_error: FromJson turns them into an Error, while LevelFromJson lets them reach its
 * caller.
 */
#include "progress/GameDataJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/text/JsonText.h"
#include "platform/text/Printable.h"
#include "progress/SavedFields.h"

namespace brinewick {

namespace {

using engine::JsonText;
using Json = rapidjson::Value;
using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Each float as the shortest number that reads back to the same 32-bit value.
void WriteField(Writer& writer, float value) {
  // JSON has no number for these values, so they are written as strings, which Fields::Single
  // reads back.
  if (std::isnan(value)) {
    writer.String("NaN");
  } else if (std::isinf(value)) {
    writer.String(value > 0 ? "Infinity" : "-Infinity");
  } else {
    JsonText::Raw(writer, JsonText::Number(value), rapidjson::kNumberType);
  }
}
void WriteField(Writer& writer, std::int32_t value) { writer.Int(value); }
void WriteField(Writer& writer, bool value) { writer.Bool(value); }
// Saved as its number, so renumbering the enumerators would change the meaning of existing saves.
void WriteField(Writer& writer, PerkType type) { writer.Int(static_cast<std::int32_t>(type)); }
// Texts read from a stream are not checked as UTF-8; invalid bytes print as U+FFFD.
void WriteField(Writer& writer, const std::optional<std::string>& text) {
  // No text becomes null and an empty text stays a string, so the two remain distinct when read
  // back.
  if (text) {
    JsonText::String(writer, *text);
  } else {
    writer.Null();
  }
}

// A level or perk as an object of its fields, in field order.
template <typename Saved>
void WriteRecord(Writer& writer, const Saved& saved, const auto& fields) {
  writer.StartObject();
  for (const auto& field : fields) {
    writer.Key(field.name.data(), static_cast<rapidjson::SizeType>(field.name.size()));
    // Each field holds one of several member pointer types; its type selects the WriteField
    // overload. A new type of saved member needs an overload here and one of Fields::Read.
    std::visit([&](auto member) { WriteField(writer, saved.*member); }, field.member);
  }
  writer.EndObject();
}

// One JSON object being read: fields are taken by name, and any field left over is an error.
class Fields {
 public:
  Fields(const Json& json, std::string path) : json(json), path(std::move(path)) {
    // The parameter has just been moved from, so the message must use the member of the same name.
    if (!json.IsObject()) Fail(this->path, "expected an object");
  }

  [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error((where.empty() ? std::string("document") : where) + ": " + what);
  }

  // "listaLivelli" inside "levelsData" gives "levelsData.listaLivelli"; with the root's empty path
  // the key stands alone.
  std::string PathOf(std::string_view key) const {
    // Keys may come from the document: escaped, since the path ends up in a message.
    return path.empty() ? engine::Printable(key) : path + "." + engine::Printable(key);
  }

  // Everything is read through here, so that each name is noted for Done. The result refers into
  // the parsed document and lives no longer than it does.
  const Json& Get(std::string_view key) {
    const Json* found = JsonText::Find(json, key);
    if (!found) Fail(PathOf(key), "missing");
    taken.emplace_back(key);
    return *found;
  }

  std::int32_t Int32(std::string_view key) {
    const Json& value = Get(key);
    // Strict on purpose of exactness: 1.0 is stored as a double and 3000000000 does not fit, so
    // both are refused.
    if (!value.IsInt()) Fail(PathOf(key), "expected a 32-bit integer");
    return value.GetInt();
  }

  bool Boolean(std::string_view key) {
    const Json& value = Get(key);
    if (!value.IsBool()) Fail(PathOf(key), "expected true or false");
    return value.GetBool();
  }

  float Single(std::string_view key) {
    const Json& value = Get(key);
    if (value.IsDouble()) {
      const auto single = static_cast<float>(value.GetDouble());
      // A number such as 1e39 is finite as a double but not as a float. It is refused, as infinity
      // is accepted only by its name below.
      if (std::isinf(single)) Fail(PathOf(key), "number overflow: outside the 32-bit float range");
      return single;
    }
    // Whole numbers such as 5 are not doubles to rapidjson, so they need their own conversions;
    // the unsigned one covers those above the signed 64-bit range.
    if (value.IsInt64()) return static_cast<float>(value.GetInt64());
    if (value.IsUint64()) return static_cast<float>(value.GetUint64());
    const std::string_view text = value.IsString() ? JsonText::View(value) : "";
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    Fail(PathOf(key), "expected a number");
  }

  std::optional<std::string> Text(std::string_view key) {
    const Json& value = Get(key);
    // Only the value may be null; a key that is absent has already failed in Get.
    if (value.IsNull()) return std::nullopt;
    if (!value.IsString()) Fail(PathOf(key), "expected a string or null");
    return std::string(JsonText::View(value));
  }

  void Read(std::string_view key, std::int32_t& field) { field = Int32(key); }
  void Read(std::string_view key, bool& field) { field = Boolean(key); }
  void Read(std::string_view key, float& field) { field = Single(key); }
  void Read(std::string_view key, std::optional<std::string>& field) { field = Text(key); }
  void Read(std::string_view key, PerkType& field) { field = static_cast<PerkType>(Int32(key)); }

  // Repeated names count once, as the last of them is the one read.
  void Done() const {
    // Must run after the last Get on this object, or fields still to be read would count as
    // unknown.
    for (const auto& member : json.GetObject()) {
      const std::string_view key = JsonText::View(member.name);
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
  if (!value.IsArray()) Fields::Fail(fields.PathOf(key), "expected an array");
  return value;
}

// A level or perk: every field present, none other.
template <typename Saved>
Saved ReadRecord(const Json& json, const std::string& path, const auto& fields) {
  Fields read(json, path);
  Saved saved;
  for (const auto& field : fields) {
    // The member pointer's type selects the Read overload, mirroring WriteRecord.
    std::visit([&](auto member) { read.Read(field.name, saved.*member); }, field.member);
  }
  read.Done();
  return saved;
}

GameData ReadGameData(const Json& json) {
  Fields root(json, "");
  GameData data;
  data.actualMoney = root.Int32("actualMoney");
  Fields levels(root.Get("levelsData"), "levelsData");
  const Json& levelList = ArrayField(levels, "listaLivelli");
  // The index goes into the path, so a message names the exact record, such as
  // "levelsData.listaLivelli[2]".
  for (rapidjson::SizeType i = 0; i < levelList.Size(); ++i) {
    data.levelsData.AddLivello(
        ReadRecord<Level>(levelList[i], "levelsData.listaLivelli[" + std::to_string(i) + "]", SavedFields::LEVEL));
  }
  levels.Done();
  Fields perks(root.Get("perksData"), "perksData");
  const Json& perkList = ArrayField(perks, "listaPowerup");
  for (rapidjson::SizeType i = 0; i < perkList.Size(); ++i) {
    data.perksData.AddPowerup(
        ReadRecord<Perk>(perkList[i], "perksData.listaPowerup[" + std::to_string(i) + "]", SavedFields::PERK));
  }
  perks.Done();
  // The key itself is required. Null means there is no record and leaves data.mystery empty.
  const Json& mystery = root.Get("mystery");
  if (!mystery.IsNull()) data.mystery = ReadRecord<Level>(mystery, "mystery", SavedFields::LEVEL);
  root.Done();
  return data;
}

}  // namespace

std::string GameDataJson::ToJson(const GameData& data) {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  writer.SetIndent(' ', 2);
  writer.StartObject();
  writer.Key("actualMoney");
  writer.Int(data.actualMoney);
  writer.Key("levelsData");
  writer.StartObject();
  writer.Key("listaLivelli");
  writer.StartArray();
  for (const Level& level : data.levelsData.listaLivelli) WriteRecord(writer, level, SavedFields::LEVEL);
  writer.EndArray();
  writer.EndObject();
  writer.Key("perksData");
  writer.StartObject();
  writer.Key("listaPowerup");
  writer.StartArray();
  for (const Perk& perk : data.perksData.listaPowerup) WriteRecord(writer, perk, SavedFields::PERK);
  writer.EndArray();
  writer.EndObject();
  writer.Key("mystery");
  if (data.mystery) {
    WriteRecord(writer, *data.mystery, SavedFields::LEVEL);
  } else {
    // Written as null and not left out, because ReadGameData refuses a document without the key.
    writer.Null();
  }
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

GameDataJson::Result GameDataJson::FromJson(std::string_view text) {
  rapidjson::Document document;
  // Syntax errors are reported here; wrong fields or types in valid JSON come from ReadGameData
  // below.
  if (const rapidjson::ParseResult parsed = JsonText::Parse<JsonText::EXACT_FLAGS>(text, document); !parsed) {
    return Error{JsonText::ErrorText(parsed)};
  }
  try {
    // GameData holds its own values, so nothing in it refers to the document, which ends with this
    // call.
    return ReadGameData(document);
  } catch (const std::runtime_error& error) {
    return Error{error.what()};
  }
}

// Reads one level from JSON that is already parsed. `path` only serves as the prefix in messages;
// a missing, unknown or mistyped field throws std::runtime_error.
Level GameDataJson::LevelFromJson(const Json& json, const std::string& path) {
  return ReadRecord<Level>(json, path, SavedFields::LEVEL);
}

}  // namespace brinewick
