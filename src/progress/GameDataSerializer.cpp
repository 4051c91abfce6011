/*
 * Turns a progress snapshot into an MS-NRBF stream and back by way of a record graph. Writing goes
 * through GraphBuilder, which appends children before their parents and numbers records as they
 * come, so the order of its calls fixes the ids. Reading starts at the root, follows references by
 * id and finds members by name. Both directions take class names from the one Schema and level and
 * perk fields from the SavedFields lists, so these must fit each other. A fault GameDataReader
 * meets travels as std::runtime_error up to Deserialize, which returns it as an Error.
 */
#include "progress/GameDataSerializer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "platform/text/Printable.h"
#include "progress/SavedFields.h"

namespace brinewick {

namespace {

using engine::nrbf::ArrayInfo;
using engine::nrbf::BinaryArrayType;
using engine::nrbf::ClassInfo;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Record;
using engine::nrbf::Value;

constexpr MemberType INT32 = MemberType::Primitive(PrimitiveType::INT32);
constexpr MemberType BOOLEAN = MemberType::Primitive(PrimitiveType::BOOLEAN);
constexpr MemberType SINGLE = MemberType::Primitive(PrimitiveType::SINGLE);

// The member type a saved field is declared with, by its kind.
template <typename Saved>
MemberType DeclaredType(std::int32_t Saved::*) {
  return INT32;
}
template <typename Saved>
MemberType DeclaredType(bool Saved::*) {
  return BOOLEAN;
}
template <typename Saved>
MemberType DeclaredType(float Saved::*) {
  return SINGLE;
}
template <typename Saved>
MemberType DeclaredType(std::optional<std::string> Saved::*) {
  return MemberType::String();
}
// A perk type is declared as a class, since the stream holds it as a record of its own with the
// number in `value__`, and the perk only refers to it.
template <typename Saved>
MemberType DeclaredType(PerkType Saved::*) {
  return MemberType::Class("PerkType", GameDataSerializer::LIBRARY);
}

// Each field's `member` is a variant of member pointers, and visiting it picks the DeclaredType
// overload by the field's type. GraphBuilder later gives values by position, so the order of
// `fields` must carry over unchanged.
std::vector<ClassInfo::Member> Members(const auto& fields) {
  std::vector<ClassInfo::Member> members;
  members.reserve(fields.size());
  for (const auto& field : fields) {
    members.push_back({field.name, std::visit([](auto member) { return DeclaredType(member); }, field.member)});
  }
  return members;
}

std::string ListName(std::string_view element) {
  return "System.Collections.Generic.List`1[[" + std::string(element) + ", " +
         std::string(GameDataSerializer::LIBRARY) + "]]";
}

// The classes of a saved graph, with the names the stream records for them. Built once, in place:
// the class information holds views into the list names.
struct Schema {
  static constexpr std::string_view LIBRARY = GameDataSerializer::LIBRARY;

  // Members are initialised in the order declared, so these two names must stay above the classes
  // that view them, or those would view strings not yet built.
  const std::string levelListName = ListName("Level");
  const std::string perkListName = ListName("Perk");
  const ClassInfo gameData{"GameData",
                           LIBRARY,
                           {{"actualMoney", INT32},
                            {"levelsData", MemberType::Class("Livelli", LIBRARY)},
                            {"perksData", MemberType::Class("PerkDataContainer", LIBRARY)},
                            {"mystery", MemberType::Class("Level", LIBRARY)}}};
  const ClassInfo livelli{"Livelli", LIBRARY, {{"listaLivelli", MemberType::SystemClass(levelListName)}}};
  const ClassInfo perkDataContainer{
      "PerkDataContainer", LIBRARY, {{"listaPowerup", MemberType::SystemClass(perkListName)}}};
  const ClassInfo level{"Level", LIBRARY, Members(SavedFields::LEVEL)};
  const ClassInfo perk{"Perk", LIBRARY, Members(SavedFields::PERK)};
  const ClassInfo perkType{"PerkType", LIBRARY, {{"value__", INT32}}, true};
  const ClassInfo levelList = List(levelListName, "Level[]");
  const ClassInfo perkList = List(perkListName, "Perk[]");
  const MemberType levelElement = MemberType::Class("Level", LIBRARY);
  const MemberType perkElement = MemberType::Class("Perk", LIBRARY);

  static ClassInfo List(std::string_view name, std::string_view array) {
    return {name, "", {{"_items", MemberType::Class(array, LIBRARY)}, {"_size", INT32}, {"_version", INT32}}};
  }
};

// Built on the first call and kept until the program ends, so the class pointers held by records
// outlive their graphs.
const Schema& TheSchema() {
  static const Schema schema;
  return schema;
}

// The array length a list has after growing by Add from empty: 4, then doubling.
std::size_t ListCapacity(std::size_t count) {
  // Zero needs its own case, as the maximum below would make it 4. Otherwise one element gives
  // max(4, 1) = 4 and five give max(4, 8) = 8.
  if (count == 0) return 0;
  return std::max<std::size_t>(4, std::bit_ceil(count));
}

// Builds the graph of one snapshot; equal texts share one string record.
class GraphBuilder {
 public:
  explicit GraphBuilder(const GameData& data) {
    std::size_t levels = data.levelsData.listaLivelli.size();
    std::size_t perks = data.perksData.listaPowerup.size();
    // A level is a record of eight values; a perk one of seven, its type's of one and up to two
    // strings; each list an array of its capacity; then the mystery, the containers and the root.
    graph.Reserve(levels + 4 * perks + 8, 8 * levels + 8 * perks + ListCapacity(levels) + ListCapacity(perks) + 16);
  }

  Graph graph;

  // The id a caller passes is overwritten with the next handle. A parent stores the reference
  // returned here, so a child has to be added before the record that points at it.
  Value Add(Record record, std::span<const Value> values) {
    record.id = nextHandle++;
    graph.Add(record, values);
    return Value::Reference(record.id);
  }
  Value Add(Record record, std::initializer_list<Value> values) {
    return Add(record, std::span<const Value>(values.begin(), values.size()));
  }

  // A missing text becomes null while an empty one still gets a string record, so the two stay
  // apart after loading. The null put in for a new text is replaced at once. Keys are views, so
  // the GameData given to the constructor must outlive the builder.
  Value Text(const std::optional<std::string>& text) {
    if (!text) return Value::Null();
    auto [entry, isNew] = strings.try_emplace(std::string_view(*text), Value::Null());
    if (isNew) entry->second = Add(Record::String(0, *text), {});
    return entry->second;
  }

  // One level or perk: the records its fields refer to come first, in field order, then its own.
  template <typename Saved, typename Fields>
  Value Add(const ClassInfo& classInfo, const Fields& fields, const Saved& saved) {
    // FieldValue may add records itself, so the values are gathered before the final Add. With no
    // levels, the empty level array and its list take ids 1 and 2; a first perk with two different
    // texts then uses 3 to 5 for texts and type, and 6 for itself.
    std::array<Value, std::tuple_size_v<Fields>> values;
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = std::visit([&](auto member) { return FieldValue(saved.*member); }, fields[i].member);
    }
    return Add(Record::Class(0, &classInfo), values);
  }

  Value List(const ClassInfo& listClass, const MemberType& element, std::vector<Value> items) {
    // Taken before the resize, which pads `items` up to capacity; later it would count the padding
    // too. Five levels give an array of length 8 with `_size` 5 and `_version` 5.
    auto size = static_cast<std::int32_t>(items.size());
    items.resize(ListCapacity(items.size()));
    const ArrayInfo* shape =
        graph.Keep(ArrayInfo{BinaryArrayType::SINGLE, {static_cast<std::int32_t>(items.size())}, {}, element});
    Value array = Add(Record::Array(0, shape), items);
    // The change counter of a list built by Add is its element count.
    return Add(Record::Class(0, &listClass), {array, Value::Int32(size), Value::Int32(size)});
  }

 private:
  Value FieldValue(std::int32_t value) { return Value::Int32(value); }
  Value FieldValue(bool value) { return Value::Boolean(value); }
  Value FieldValue(float value) { return Value::Single(value); }
  Value FieldValue(const std::optional<std::string>& text) { return Text(text); }
  Value FieldValue(PerkType type) {
    return Add(Record::Class(0, &TheSchema().perkType), {Value::Int32(static_cast<std::int32_t>(type))});
  }

  std::int32_t nextHandle = 1;
  std::unordered_map<std::string_view, Value> strings;  // views into the snapshot being built
};

// "System.Collections.Generic.List`1[[Element, any library]]".
bool IsListOf(std::string_view name, std::string_view element) {
  // The comma must follow the element name directly, or "Level" would also match a list of
  // "LevelGroup". The library after it is not compared.
  constexpr std::string_view LIST = "System.Collections.Generic.List`1[[";
  if (!name.starts_with(LIST) || !name.ends_with("]]")) return false;
  name.remove_prefix(LIST.size());
  return name.starts_with(element) && name.substr(element.size()).starts_with(",");
}

// Reads the game records out of a graph; throws std::runtime_error naming the first thing amiss.
class GameDataReader {
 public:
  explicit GameDataReader(const Graph& graph) : graph(graph), schema(TheSchema()) {}

  GameData Read(const Record& root) {
    GameData data;
    data.actualMoney = Member(root, "actualMoney", PrimitiveType::INT32).AsInt32();
    std::vector<const Record*> levels =
        ListItems(*Object(root, "levelsData", schema.livelli, false), "listaLivelli", schema.level);
    data.levelsData.listaLivelli.reserve(levels.size());
    for (const Record* level : levels) data.levelsData.AddLivello(ReadRecord<Level>(*level, SavedFields::LEVEL));
    std::vector<const Record*> perks =
        ListItems(*Object(root, "perksData", schema.perkDataContainer, false), "listaPowerup", schema.perk);
    data.perksData.listaPowerup.reserve(perks.size());
    for (const Record* perk : perks) data.perksData.AddPowerup(ReadRecord<Perk>(*perk, SavedFields::PERK));
    // The mystery is the one class record allowed to be null here; the snapshot then holds none.
    if (const Record* mystery = Object(root, "mystery", schema.level, true)) {
      data.mystery = ReadRecord<Level>(*mystery, SavedFields::LEVEL);
    }
    return data;
  }

 private:
  template <typename Saved>
  Saved ReadRecord(const Record& record, const auto& fields) {
    // Visiting picks the ReadField overload by the field's type, mirroring FieldValue on the
    // writing side. An absent member ends in Fail, so a default is not passed off as saved data.
    Saved saved;
    for (const auto& field : fields) {
      std::visit([&](auto member) { ReadField(record, field.name, saved.*member); }, field.member);
    }
    return saved;
  }

  void ReadField(const Record& record, std::string_view member, std::int32_t& field) {
    field = Member(record, member, PrimitiveType::INT32).AsInt32();
  }
  void ReadField(const Record& record, std::string_view member, bool& field) {
    field = Member(record, member, PrimitiveType::BOOLEAN).AsBoolean();
  }
  void ReadField(const Record& record, std::string_view member, float& field) {
    field = Member(record, member, PrimitiveType::SINGLE).AsSingle();
  }
  void ReadField(const Record& record, std::string_view member, std::optional<std::string>& field) {
    field = Text(record, member);
  }
  // Reads in two steps, first the separate record and then its number. That moves lastSlot to the
  // inner record's slot, which at worst costs the next lookup its shortcut.
  void ReadField(const Record& record, std::string_view member, PerkType& field) {
    const Record& type = *Object(record, member, schema.perkType, false);
    field = static_cast<PerkType>(Member(type, "value__", PrimitiveType::INT32).AsInt32());
  }

  // Does not return, so callers can use a pointer or index right after testing it. A root without
  // its money gives "GameData.actualMoney: missing".
  [[noreturn]] static void Fail(const Record& record, std::string_view member, std::string_view what) {
    throw std::runtime_error(engine::Printable(record.classInfo->name) + "." + std::string(member) + ": " +
                             std::string(what));
  }

  // Members are read in their usual order, so the one after the last found is tried first.
  const Value& Slot(const Record& record, std::string_view member) {
    const std::vector<ClassInfo::Member>& members = record.classInfo->members;
    // lastSlot carries over between records, and the name comparison catches a stale guess. After
    // the last of a level's eight members the guess is 8, past the end, so the next level's first
    // member goes through MemberIndex and the other seven match the guess.
    std::size_t next = lastSlot + 1;
    std::optional<std::size_t> index =
        next < members.size() && members[next].name == member ? next : record.classInfo->MemberIndex(member);
    if (!index) Fail(record, member, "missing");
    lastSlot = *index;
    return graph.Values(record)[*index];
  }

  const Value& Member(const Record& record, std::string_view member, PrimitiveType type) {
    const Value& value = Slot(record, member);
    if (!value.Is(type)) Fail(record, member, "not of the expected primitive type");
    return value;
  }

  const Record* Target(const Value& value) {
    return value.kind == Value::Kind::REFERENCE ? graph.Find(value.referenceId) : nullptr;
  }

  std::optional<std::string> Text(const Record& record, std::string_view member) {
    const Value& value = Slot(record, member);
    // Null is a legal text and stays distinct from an empty string; a value of another kind fails
    // below.
    if (value.kind == Value::Kind::NULL_VALUE) return std::nullopt;
    const Record* target = Target(value);
    if (target == nullptr || target->kind != Record::Kind::STRING) Fail(record, member, "not a string");
    return std::string(target->text);
  }

  // The class record a member refers to; nullptr for a null the caller allows.
  const Record* Object(const Record& record, std::string_view member, const ClassInfo& expected, bool nullable) {
    const Value& value = Slot(record, member);
    if (nullable && value.kind == Value::Kind::NULL_VALUE) return nullptr;
    const Record* target = Target(value);
    // Only the class name is compared, so the record's library may differ, as it may for lists.
    if (target == nullptr || target->kind != Record::Kind::CLASS || target->classInfo->name != expected.name) {
      Fail(record, member, "not a " + std::string(expected.name));
    }
    return target;
  }

  // The elements of a generic list member; the list's library may differ from ours.
  std::vector<const Record*> ListItems(const Record& record, std::string_view member, const ClassInfo& element) {
    const Record* list = Target(Slot(record, member));
    if (list == nullptr || list->kind != Record::Kind::CLASS || !IsListOf(list->classInfo->name, element.name)) {
      Fail(record, member, "not a list of " + std::string(element.name));
    }
    const Record* items = Target(Slot(*list, "_items"));
    if (items == nullptr || items->kind != Record::Kind::ARRAY || items->arrayInfo->lengths.size() != 1) {
      Fail(*list, "_items", "not an array");
    }
    std::int32_t size = Member(*list, "_size", PrimitiveType::INT32).AsInt32();
    std::span<const Value> elements = graph.Values(*items);
    // Tested before the count serves as a bound: a negative one would turn huge in the cast, and
    // one above the array's length would run the loop past its end. A longer array is normal, as
    // five levels fill 5 of 8 slots.
    if (size < 0 || static_cast<std::size_t>(size) > elements.size()) Fail(*list, "_size", "out of range");
    std::vector<const Record*> result;
    result.reserve(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i) {
      // Within the counted range a null is an error, since the padding lies after the first
      // `_size` elements.
      const Record* item = Target(elements[static_cast<std::size_t>(i)]);
      if (item == nullptr || item->kind != Record::Kind::CLASS || item->classInfo->name != element.name) {
        Fail(*list, "_items", "element " + std::to_string(i) + " is not a " + std::string(element.name));
      }
      result.push_back(item);
    }
    return result;
  }

  const Graph& graph;
  const Schema& schema;
  std::size_t lastSlot = 0;
};

std::string Describe(const Record& record) {
  switch (record.kind) {
    case Record::Kind::CLASS:
      return std::string(record.classInfo->name);
    case Record::Kind::ARRAY:
      return "an array";
    case Record::Kind::STRING:
      return "a string";
  }
  return {};
}

}  // namespace

// The order of additions decides the ids: level list, perk list, their containers, mystery, root.
// An empty snapshot without a mystery gives 1 and 2 to the level array and list, 3 and 4 to those
// of the perks, 5 and 6 to the containers and 7 to the root.
std::vector<std::uint8_t> GameDataSerializer::Serialize(const GameData& data) {
  const Schema& schema = TheSchema();
  GraphBuilder builder(data);
  std::vector<Value> levels;
  levels.reserve(data.levelsData.listaLivelli.size());
  for (const Level& level : data.levelsData.listaLivelli) {
    levels.push_back(builder.Add(schema.level, SavedFields::LEVEL, level));
  }
  Value levelList = builder.List(schema.levelList, schema.levelElement, std::move(levels));
  std::vector<Value> perks;
  perks.reserve(data.perksData.listaPowerup.size());
  for (const Perk& perk : data.perksData.listaPowerup) perks.push_back(builder.Add(schema.perk, SavedFields::PERK, perk));
  Value perkList = builder.List(schema.perkList, schema.perkElement, std::move(perks));
  Value livelli = builder.Add(Record::Class(0, &schema.livelli), {levelList});
  Value container = builder.Add(Record::Class(0, &schema.perkDataContainer), {perkList});
  Value mystery = data.mystery ? builder.Add(schema.level, SavedFields::LEVEL, *data.mystery) : Value::Null();
  Value root =
      builder.Add(Record::Class(0, &schema.gameData), {Value::Int32(data.actualMoney), livelli, container, mystery});
  builder.graph.rootId = root.referenceId;
  return engine::nrbf::Writer::Write(builder.graph);
}

// The root's name is tested before its members are read, so a stream of another type comes back as
// NotGameData and not as damaged progress. Error covers both a stream the reader rejects and a
// GameData root with something amiss inside.
GameDataSerializer::Result GameDataSerializer::Deserialize(std::span<const std::uint8_t> bytes) {
  engine::nrbf::Reader::Result read = engine::nrbf::Reader::Read(bytes);
  if (auto* error = std::get_if<engine::nrbf::Reader::Error>(&read)) return Error{error->message};
  const Graph& graph = std::get<Graph>(read);
  const Record& root = *graph.Find(graph.rootId);
  if (root.kind != Record::Kind::CLASS || root.classInfo->name != TheSchema().gameData.name) {
    return NotGameData{Describe(root)};
  }
  try {
    return GameDataReader(graph).Read(root);
  } catch (const std::runtime_error& error) {
    return Error{error.what()};
  }
}

}  // namespace brinewick
