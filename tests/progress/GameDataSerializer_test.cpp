/*
 * Tests the binary form of a save from both sides: the records that Serialize writes, and how
 * Deserialize answers good, altered and damaged input. To look inside a save, the tests read its
 * bytes into a Graph with the general Reader and follow references by record id. To alter one,
 * they copy the graph's records into editable form, apply a change, and write a new graph with the
 * general Writer, so the bytes are well formed and only their meaning is wrong. The damage tests
 * work on the raw bytes instead.
 */
#include "progress/GameDataSerializer.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "progress/GameDataJson.h"
#include "support/SaveSamples.h"

namespace brinewick {
namespace {

using engine::nrbf::ClassInfo;
using engine::nrbf::Graph;
using engine::nrbf::MemberType;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Record;
using engine::nrbf::Value;

// A read error becomes a test failure and an empty graph, so a later lookup finds no records.
Graph Records(const std::vector<std::uint8_t>& bytes) {
  engine::nrbf::Reader::Result read = engine::nrbf::Reader::Read(bytes);
  if (auto* error = std::get_if<engine::nrbf::Reader::Error>(&read)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<Graph>(std::move(read));
}

// The pointers lead into the graph, so it must outlive them and stay unchanged. The kind is tested
// first because classInfo is only read for class records.
std::vector<const Record*> RecordsOf(const Graph& graph, const std::string& className) {
  std::vector<const Record*> found;
  for (const Record& record : graph.Records()) {
    if (record.kind == Record::Kind::CLASS && record.classInfo->name == className) found.push_back(&record);
  }
  return found;
}

// Flattens the three possible results into one line, so a test can search it for a fragment; the
// prefixes keep a wrong root type apart from an error.
std::string Outcome(const GameDataSerializer::Result& result) {
  if (auto* error = std::get_if<GameDataSerializer::Error>(&result)) return "error: " + error->message;
  if (auto* other = std::get_if<GameDataSerializer::NotGameData>(&result)) return "not a GameData: " + other->typeName;
  return "GameData";
}

// For bytes that are expected to decode: any other outcome is recorded as a failure, with its
// reason, and a default GameData stands in.
GameData Decode(const std::vector<std::uint8_t>& bytes) {
  GameDataSerializer::Result result = GameDataSerializer::Deserialize(bytes);
  if (!std::holds_alternative<GameData>(result)) {
    ADD_FAILURE() << Outcome(result);
    return {};
  }
  return std::get<GameData>(result);
}

// Swaps the sample's levels for count new ones and keeps the rest. The running number goes into
// both num and pirateTarget, so no two levels are equal and a lost or misplaced one shows up in a
// comparison.
GameData WithLevels(int count) {
  GameData data = testsupport::SaveSamples::Full();
  data.levelsData.listaLivelli.clear();
  for (int num = 1; num <= count; ++num) data.levelsData.AddLivello(Level{num, true, false, num, 2, 0.5f, 3, 4});
  return data;
}

TEST(GameDataSerializer, RoundTripsSnapshots) {
  GameData full = testsupport::SaveSamples::Full();
  GameData empty;
  GameData noMystery = full;
  noMystery.mystery.reset();
  GameData missingTexts = full;
  missingTexts.perksData.listaPowerup[0].name.reset();
  missingTexts.perksData.listaPowerup[1].description.reset();
  // An empty name is still a text and must not come back as a missing one, unlike the name reset
  // above.
  missingTexts.perksData.listaPowerup[2].name = "";
  for (const GameData& data : {full, empty, noMystery, missingTexts, WithLevels(600)}) {
    EXPECT_EQ(Decode(GameDataSerializer::Serialize(data)), data);
  }
}

TEST(GameDataSerializer, RecordsTheGameLibraryForItsTypes) {
  Graph graph = Records(GameDataSerializer::Serialize(testsupport::SaveSamples::Full()));
  for (const Record& record : graph.Records()) {
    if (record.kind != Record::Kind::CLASS) continue;
    const ClassInfo& info = *record.classInfo;
    if (info.name.starts_with("System.")) {
      EXPECT_EQ(info.library, "");
      // The game's library appears inside the name of a System type, as part of its type
      // arguments, and not in the library field.
      EXPECT_NE(info.name.find(GameDataSerializer::LIBRARY), std::string::npos) << info.name;
    } else {
      EXPECT_EQ(info.library, GameDataSerializer::LIBRARY) << info.name;
    }
  }
}

// A list built by Add from empty: capacity 4, then doubling; the change counter equals the count.
TEST(GameDataSerializer, WritesListsInTheGenericListForm) {
  // The pairs sit around the growth steps: 4 levels still fit in 4 slots, a fifth needs 8 and a
  // ninth 16. For 600, doubling from 4 passes 512, which is too small, and stops at 1024.
  for (auto [count, capacity] : {std::pair{0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {17, 32}, {600, 1024}}) {
    Graph graph = Records(GameDataSerializer::Serialize(WithLevels(count)));
    const Record* livelli = RecordsOf(graph, "Livelli").at(0);
    // The first value of Livelli refers to the list record, whose own first value refers to the
    // array of items. Both are found by id.
    const Record* list = graph.Find(graph.Values(*livelli)[0].referenceId);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->classInfo->members.size(), 3u);
    EXPECT_EQ(list->classInfo->members[0].name, "_items");
    EXPECT_EQ(list->classInfo->members[1].name, "_size");
    EXPECT_EQ(list->classInfo->members[2].name, "_version");
    EXPECT_EQ(graph.Values(*list)[1].AsInt32(), count);
    EXPECT_EQ(graph.Values(*list)[2].AsInt32(), count);
    const Record* items = graph.Find(graph.Values(*list)[0].referenceId);
    ASSERT_NE(items, nullptr);
    std::span<const Value> elements = graph.Values(*items);
    // The size must be right before the loop indexes the elements up to capacity.
    ASSERT_EQ(elements.size(), static_cast<std::size_t>(capacity)) << count;
    for (int i = 0; i < capacity; ++i) {
      // Checks both directions at once: used slots are not null and spare ones are. With 5 levels
      // in 8 slots, 0 to 4 are filled and 5 to 7 are null.
      EXPECT_EQ(elements[i].kind == Value::Kind::NULL_VALUE, i >= count) << count << " " << i;
    }
  }
}

TEST(GameDataSerializer, WritesEqualTextsOnce) {
  GameData data = testsupport::SaveSamples::Full();
  for (Perk& perk : data.perksData.listaPowerup) perk.description = "same";
  Graph graph = Records(GameDataSerializer::Serialize(data));
  int strings = 0;
  // The comparison counts as 1 or 0, so the sum is the number of string records. Perks with the
  // same description must all refer to one record.
  for (const Record& record : graph.Records()) strings += record.kind == Record::Kind::STRING;
  EXPECT_EQ(strings, 6);  // five names and the one description
  // Sharing a record must not lose a text: each perk still gets its description back.
  EXPECT_EQ(Decode(GameDataSerializer::Serialize(data)), data);
}

TEST(GameDataSerializer, ReadsANullEndlessRecordAsNone) {
  GameData data = testsupport::SaveSamples::Full();
  data.mystery.reset();
  EXPECT_FALSE(Decode(GameDataSerializer::Serialize(data)).mystery.has_value());
}

// A record of a real save, open to change.
struct Editable {
  // A copy of the record itself. Its classInfo still points to the description used by the graph
  // it was read from, so changing a class means pointing to another one, as EditClass does.
  Record record;
  // One value per member or array element, in order. They are held apart from the record because
  // the graph takes both together in Add.
  std::vector<Value> values;
};
using Change = std::function<void(Graph& graph, std::vector<Editable>& records)>;

// Rebuilds the records of a real save with one change, and writes them out again.
std::vector<std::uint8_t> Altered(const Change& change) {
  // Stays alive until the writer is done, because the copied records keep the classInfo pointers
  // they had here.
  Graph original = Records(GameDataSerializer::Serialize(testsupport::SaveSamples::Full()));
  std::vector<Editable> records;
  for (const Record& record : original.Records()) {
    std::span<const Value> values = original.Values(record);
    records.push_back({record, {values.begin(), values.end()}});
  }
  Graph graph;
  // Set before the change runs, so a change can read the root id or replace it.
  graph.rootId = original.rootId;
  // Runs before the records are added, since Add moves them away. A change may edit records,
  // append new ones or have the graph keep new class information.
  change(graph, records);
  for (Editable& edited : records) graph.Add(std::move(edited.record), edited.values);
  return engine::nrbf::Writer::Write(graph);
}

// Throws when the class is absent, so a mistaken name cannot quietly leave the save unaltered. The
// reference is invalid once the vector grows, so append records before calling this.
Editable& FirstOf(std::vector<Editable>& records, const std::string& className) {
  for (Editable& edited : records) {
    if (edited.record.kind == Record::Kind::CLASS && edited.record.classInfo->name == className) return edited;
  }
  throw std::runtime_error("no " + className);
}

// Follows a reference: the referenceId of a value is the id of the record it leads to. The same
// limit on growing the vector applies.
Editable& ById(std::vector<Editable>& records, std::int32_t id) {
  for (Editable& edited : records) {
    if (edited.record.id == id) return edited;
  }
  throw std::runtime_error("no record " + std::to_string(id));
}

// Gives every record of a class a changed copy of its class information, kept by the graph.
void EditClass(Graph& graph, std::vector<Editable>& records, const std::string& className,
               const std::function<void(ClassInfo&)>& edit) {
  const ClassInfo* edited = nullptr;
  for (Editable& each : records) {
    // Matches by the name in the old description, which is left untouched; so all records are
    // still found when the edit renames the class.
    if (each.record.kind != Record::Kind::CLASS || each.record.classInfo->name != className) continue;
    // The edit runs once, at the first match, and later records share its result. Values are not
    // adjusted here: a caller that changes a type or adds a member must bring the values into line
    // itself.
    if (edited == nullptr) {
      ClassInfo copy = *each.record.classInfo;
      edit(copy);
      edited = graph.Keep(std::move(copy));
    }
    each.record.classInfo = edited;
  }
}

void SetMember(Editable& edited, const std::string& member, Value value) {
  // Values follow the order of the class's members, so the member's index is also the value's. The
  // name must exist in the record's current class, including any earlier edit.
  edited.values.at(*edited.record.classInfo->MemberIndex(member)) = value;
}

// Needed after a member's declared type changes, because that type holds for all records sharing
// the class and their values have to agree with it.
void SetEveryMember(std::vector<Editable>& records, const std::string& className, const std::string& member,
                    Value value) {
  for (Editable& edited : records) {
    if (edited.record.kind == Record::Kind::CLASS && edited.record.classInfo->name == className)
      SetMember(edited, member, value);
  }
}

// The list is reached by reference from Livelli, because its own class name is long and carries
// type arguments.
Editable& LevelList(std::vector<Editable>& records) {
  return ById(records, FirstOf(records, "Livelli").values[0].referenceId);
}

// The array behind the list, including its spare slots; its values are the elements by index.
Editable& LevelItems(std::vector<Editable>& records) { return ById(records, LevelList(records).values[0].referenceId); }

struct Hostile {
  // Becomes part of the test's name, so letters, digits and underscores only, and no duplicates.
  const char* name;
  Change change;
  const char* outcome;  // a fragment of Outcome()
};

// Each change leaves a graph that can still be written but breaks one expectation of the decoder,
// and the fragment names the member or element where it must notice. The code indexes members by
// position, so it relies on their order: actualMoney, num and name come first in their classes,
// and type is at index 6 of Perk.
std::vector<Hostile> HostileGraphs() {
  return {
      {"root_is_a_string",
       [](Graph& graph, std::vector<Editable>& records) {
         // The id 999 must not be in use by a record of the sample.
         records.push_back({Record::String(999, "GameData"), {}});
         graph.rootId = 999;
       },
       "not a GameData: a string"},
      {"root_is_a_level",
       [](Graph& graph, std::vector<Editable>& records) { graph.rootId = FirstOf(records, "Level").record.id; },
       "not a GameData: Level"},
      {"levels_of_an_unknown_type",
       [](Graph& graph, std::vector<Editable>& records) {
         EditClass(graph, records, "Livelli", [](ClassInfo& info) { info.name = "Foo"; });
       },
       "GameData.levelsData: not a Livelli"},
      {"levels_null",
       [](Graph&, std::vector<Editable>& records) {
         SetMember(FirstOf(records, "GameData"), "levelsData", Value::Null());
       },
       "GameData.levelsData: not a Livelli"},
      {"perks_null",
       [](Graph&, std::vector<Editable>& records) {
         SetMember(FirstOf(records, "GameData"), "perksData", Value::Null());
       },
       "GameData.perksData: not a PerkDataContainer"},
      {"levels_refer_to_the_root",
       [](Graph& graph, std::vector<Editable>& records) {
         // Makes a cycle back to the GameData record. It has to be refused by its class, without
         // being followed.
         SetMember(FirstOf(records, "GameData"), "levelsData", Value::Reference(graph.rootId));
       },
       "GameData.levelsData: not a Livelli"},
      {"money_as_a_float",
       [](Graph& graph, std::vector<Editable>& records) {
         // The declared type and the value change together, so the record stays consistent and
         // only the decoder objects.
         EditClass(graph, records, "GameData",
                   [](ClassInfo& info) { info.members[0].type = MemberType::Primitive(PrimitiveType::SINGLE); });
         SetMember(FirstOf(records, "GameData"), "actualMoney", Value::Single(1.0f));
       },
       "GameData.actualMoney: not of the expected primitive type"},
      {"level_without_num",
       [](Graph& graph, std::vector<Editable>& records) {
         // The value remains in place under another name; members are looked up by name, so num
         // counts as missing.
         EditClass(graph, records, "Level", [](ClassInfo& info) { info.members[0].name = "number"; });
       },
       "Level.num: missing"},
      {"list_size_past_its_items",
       [](Graph&, std::vector<Editable>& records) { SetMember(LevelList(records), "_size", Value::Int32(17)); },
       "_size: out of range"},
      {"negative_list_size",
       [](Graph&, std::vector<Editable>& records) { SetMember(LevelList(records), "_size", Value::Int32(-1)); },
       "_size: out of range"},
      {"null_level_in_the_list",
       [](Graph&, std::vector<Editable>& records) { LevelItems(records).values[3] = Value::Null(); },
       "element 3 is not a Level"},
      {"list_holding_itself",
       [](Graph&, std::vector<Editable>& records) {
         LevelItems(records).values[0] = Value::Reference(LevelList(records).record.id);
       },
       "element 0 is not a Level"},
      {"perk_in_the_level_list",
       [](Graph&, std::vector<Editable>& records) {
         // The reference is valid, but it leads to a record of the wrong class.
         LevelItems(records).values[1] = Value::Reference(FirstOf(records, "Perk").record.id);
       },
       "element 1 is not a Level"},
      {"list_of_another_type",
       [](Graph& graph, std::vector<Editable>& records) {
         // The full name is taken from the record instead of being spelled out. Only the class
         // name changes and the elements remain levels, so the refusal comes from the type the
         // list claims to hold.
         std::string name(LevelList(records).record.classInfo->name);
         EditClass(graph, records, name,
                   [](ClassInfo& info) { info.name = "System.Collections.Generic.List`1[[Perk, Other]]"; });
       },
       "Livelli.listaLivelli: not a list of Level"},
      {"list_items_not_an_array",
       [](Graph&, std::vector<Editable>& records) {
         // Appended before LevelList is called, because growing the vector would invalidate the
         // reference it returns.
         records.push_back({Record::String(999, "items"), {}});
         SetMember(LevelList(records), "_items", Value::Reference(999));
       },
       "_items: not an array"},
      {"perk_name_not_a_string",
       [](Graph& graph, std::vector<Editable>& records) {
         // The declared type is replaced first, since name now refers to a Level record and not to
         // a string.
         EditClass(graph, records, "Perk", [](ClassInfo& info) { info.members[0].type = MemberType{}; });
         SetMember(FirstOf(records, "Perk"), "name", Value::Reference(FirstOf(records, "Level").record.id));
       },
       "Perk.name: not a string"},
      {"perk_type_as_a_plain_integer",
       [](Graph& graph, std::vector<Editable>& records) {
         EditClass(graph, records, "Perk",
                   [](ClassInfo& info) { info.members[6].type = MemberType::Primitive(PrimitiveType::INT32); });
         // Given to all perks because they share the edited class. The number alone is not enough:
         // the decoder wants a PerkType there.
         SetEveryMember(records, "Perk", "type", Value::Int32(1));
       },
       "Perk.type: not a PerkType"},
  };
}

class GameDataSerializerHostile : public testing::TestWithParam<Hostile> {};

TEST_P(GameDataSerializerHostile, IsRefusedWithTheReason) {
  std::string outcome = Outcome(GameDataSerializer::Deserialize(Altered(GetParam().change)));
  EXPECT_NE(outcome.find(GetParam().outcome), std::string::npos) << outcome;
}

INSTANTIATE_TEST_SUITE_P(Graphs, GameDataSerializerHostile, testing::ValuesIn(HostileGraphs()),
                         [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

TEST(GameDataSerializer, IgnoresMembersItDoesNotKnow) {
  std::vector<std::uint8_t> bytes = Altered([](Graph& graph, std::vector<Editable>& records) {
    EditClass(graph, records, "Level", [](ClassInfo& info) {
      info.members.push_back({"stars", MemberType::Primitive(PrimitiveType::INT32)});
    });
    // The class gained a member, so each Level record needs one more value, at the end to match
    // the new member's position.
    for (Editable& edited : records) {
      if (edited.record.kind == Record::Kind::CLASS && edited.record.classInfo->name == "Level")
        edited.values.push_back(Value::Int32(3));
    }
  });
  // The extra member leaves no trace: the result equals the unaltered sample.
  EXPECT_EQ(Decode(bytes), testsupport::SaveSamples::Full());
}

// Damaged saves: every truncation is an error, and every single-byte change gives one of the three
// outcomes; a change that still decodes gives a snapshot that survives its own round trip.
constexpr int SHARDS = 32;

// The parameter is a shard number. Shard 3 takes positions 3, 35, 67 and so on, so the 32 shards
// together cover each position once and can run side by side.
class GameDataSerializerDamage : public testing::TestWithParam<int> {};

TEST_P(GameDataSerializerDamage, IsDecodedOrRefusedCleanly) {
  const std::vector<std::uint8_t> save = GameDataSerializer::Serialize(testsupport::SaveSamples::Full());
  // Shard 0 starts with length 0, so empty input is covered too. The full length is left out,
  // being the intact save.
  for (std::size_t length = static_cast<std::size_t>(GetParam()); length < save.size(); length += SHARDS) {
    std::vector<std::uint8_t> cut(save.begin(), save.begin() + static_cast<std::ptrdiff_t>(length));
    ASSERT_TRUE(std::holds_alternative<GameDataSerializer::Error>(GameDataSerializer::Deserialize(cut))) << length;
  }
  // One buffer serves all changes; the byte is put back after its 255 other values, so exactly one
  // byte differs from the save at a time.
  std::vector<std::uint8_t> changed = save;
  for (std::size_t at = static_cast<std::size_t>(GetParam()); at < save.size(); at += SHARDS) {
    for (int byte = 0; byte < 256; ++byte) {
      if (byte == save[at]) continue;
      changed[at] = static_cast<std::uint8_t>(byte);
      GameDataSerializer::Result result = GameDataSerializer::Deserialize(changed);
      // The two refusals need no further check. A change that decodes, such as a different amount
      // of money, must give a snapshot that can be written and read again.
      if (auto* data = std::get_if<GameData>(&result)) {
        GameDataSerializer::Result again = GameDataSerializer::Deserialize(GameDataSerializer::Serialize(*data));
        ASSERT_TRUE(std::holds_alternative<GameData>(again)) << at << " " << byte;
        // A NaN the change produced never compares equal; the JSON form tells whether it is the same.
        if (std::get<GameData>(again) != *data) {
          ASSERT_EQ(GameDataJson::ToJson(std::get<GameData>(again)), GameDataJson::ToJson(*data)) << at << " " << byte;
        }
      }
    }
    changed[at] = save[at];
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, GameDataSerializerDamage, testing::Range(0, SHARDS));

}  // namespace
}  // namespace brinewick
