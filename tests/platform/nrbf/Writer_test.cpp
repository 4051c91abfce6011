/*
 * Builds object graphs in memory, serialises them with Writer::Write and judges most results by
 * reading them back with the Reader. The writer assigns new ids, so the round-trip test follows
 * references from the root instead of expecting the ids it put in. Closer checks cover the exact
 * bytes of a run of nulls and the numbers objects receive. The last suite expects
 * std::invalid_argument for graphs that cannot be written. Records point to their ClassInfo, which
 * must outlive them.
 */
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/Reader.h"

namespace engine::nrbf {
namespace {

constexpr MemberType INT32 = MemberType::Primitive(PrimitiveType::INT32);

// The closing true marks a value type: the writer puts its instances inline where they are
// referenced and gives them negative ids.
const ClassInfo KIND{"Kind", "Lib", {{"value__", INT32}}, true};
const ClassInfo PAIR{
    "Pair",
    "Lib",
    {{"a", MemberType::String()}, {"b", MemberType::String()}, {"kind", MemberType::Class("Kind", "Lib")}}};
const ClassInfo NUMBER{"Number", "Lib", {{"n", INT32}}};
// A value type with a member of its own class, so that an instance can refer to itself.
const ClassInfo LOOP{"Loop", "Lib", {{"next", MemberType::Class("Loop", "Lib")}}, true};

// The graph stores the ArrayInfo and hands back its address, since the record holds a pointer.
// Pass the graph that the record will be added to, so that both live equally long.
const ArrayInfo* SingleArray(Graph& graph, MemberType element, std::int32_t length) {
  return graph.Keep(ArrayInfo{BinaryArrayType::SINGLE, {length}, {}, element});
}

Graph ReadBack(const std::vector<std::uint8_t>& bytes) {
  Reader::Result result = Reader::Read(bytes);
  if (auto* error = std::get_if<Reader::Error>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<Graph>(std::move(result));
}

// Throws because an ASSERT macro cannot be used in a function that returns a value; GoogleTest
// reports the exception as a failure. The span points into the graph, which must stay alive while
// it is used.
std::span<const Value> ValuesOf(const Graph& graph, std::int32_t id) {
  const Record* record = graph.Find(id);
  if (record == nullptr) throw std::runtime_error("no record " + std::to_string(id));
  return graph.Values(*record);
}

TEST(NrbfWriter, WritesEveryKindOfValueSoThatItReadsBack) {
  // Declared before the graph so that it is destroyed after it, since object 1 points to it.
  const ClassInfo holder{"Holder",
                         "Lib",
                         {{"text", MemberType::String()},
                          {"any", MemberType{}},
                          {"kind", MemberType::Class("Kind", "Lib")},
                          {"objects", MemberType{}},
                          {"ints", MemberType{BinaryType::PRIMITIVE_ARRAY, PrimitiveType::INT16, {}, {}}},
                          {"grid", MemberType{}},
                          {"letter", MemberType::Primitive(PrimitiveType::CHAR)},
                          {"amount", MemberType::Primitive(PrimitiveType::DECIMAL)}}};
  Graph graph;
  Value letter = Value::Primitive(PrimitiveType::CHAR, 0xAC82E2);  // the euro sign
  Value amount = Value::Primitive(PrimitiveType::DECIMAL, graph.AddDecimal("-1.25"));
  Value two = Value::Primitive(PrimitiveType::DOUBLE, 0x4000000000000000u);
  // The references name objects added further down; ids tie them together. The double sits
  // directly in the Object member any, with no object of its own, and must come back equal.
  graph.Add(Record::Class(1, &holder), {Value::Reference(2), two, Value::Reference(3), Value::Reference(4),
                                        Value::Reference(5), Value::Reference(6), letter, amount});
  graph.Add(Record::String(2, "h\xC3\xA9llo"));
  graph.Add(Record::Class(3, &KIND), {Value::Int32(4)});
  // The first slot shares the string with the root, and the last refers back to the root, which
  // makes a cycle.
  graph.Add(Record::Array(4, SingleArray(graph, MemberType{}, 4)),
            {Value::Reference(2), Value::Null(), Value::Null(), Value::Reference(1)});
  std::vector<Value> shorts = {Value::Primitive(PrimitiveType::INT16, 0xFFFF),
                               Value::Primitive(PrimitiveType::INT16, 7)};
  graph.Add(Record::Array(5, SingleArray(graph, MemberType::Primitive(PrimitiveType::INT16), 2)), shorts);
  const ArrayInfo* grid =
      graph.Keep(ArrayInfo{BinaryArrayType::RECTANGULAR_OFFSET, {2, 2}, {1, 0}, MemberType::Class("Holder", "Lib")});
  graph.Add(Record::Array(6, grid), {Value::Reference(1), Value::Null(), Value::Null(), Value::Null()});
  graph.rootId = 1;

  Graph read = ReadBack(Writer::Write(graph));
  const Record* root = read.Find(read.rootId);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->classInfo->members, holder.members);
  std::span<const Value> values = read.Values(*root);
  EXPECT_EQ(read.Find(values[0].referenceId)->text, "h\xC3\xA9llo");
  EXPECT_EQ(values[1], two);
  EXPECT_LT(values[2].referenceId, 0);  // a boxed value, inline
  EXPECT_EQ(ValuesOf(read, values[2].referenceId)[0].AsInt32(), 4);
  std::span<const Value> objects = ValuesOf(read, values[3].referenceId);
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_EQ(objects[0].referenceId, values[0].referenceId);  // the string, now referenced
  EXPECT_EQ(objects[2].kind, Value::Kind::NULL_VALUE);
  EXPECT_EQ(objects[3].referenceId, root->id);
  std::span<const Value> readShorts = ValuesOf(read, values[4].referenceId);
  EXPECT_EQ(std::vector<Value>(readShorts.begin(), readShorts.end()), shorts);
  const Record* readGrid = read.Find(values[5].referenceId);
  EXPECT_EQ(readGrid->arrayInfo->arrayType, BinaryArrayType::RECTANGULAR_OFFSET);
  EXPECT_EQ(readGrid->arrayInfo->lowerBounds, (std::vector<std::int32_t>{1, 0}));
  EXPECT_EQ(read.Values(*readGrid)[0].referenceId, root->id);
  EXPECT_EQ(values[6], letter);
  // The bits are an index that may change on the way, so the text is compared instead.
  EXPECT_EQ(read.Decimals().at(values[7].bits), "-1.25");
}

struct NullRun {
  std::int32_t count;
  std::vector<std::uint8_t> encoded;
};

class NrbfWriterNulls : public testing::TestWithParam<NullRun> {};

TEST_P(NrbfWriterNulls, WritesARunOfNullsAsTheSerializerDoes) {
  Graph graph;
  graph.rootId = 1;
  graph.Add(Record::Array(1, SingleArray(graph, MemberType{}, GetParam().count)),
            std::vector<Value>(static_cast<std::size_t>(GetParam().count)));
  std::vector<std::uint8_t> bytes = Writer::Write(graph);
  // Header (17 bytes), then the array record's type, id and length, then the nulls, then the end.
  ASSERT_EQ(bytes.size(), 17 + 9 + GetParam().encoded.size() + 1);
  // The header and array record take 17 + 9 = 26 bytes, and the last byte is the end record.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 26, bytes.end() - 1), GetParam().encoded);
  EXPECT_EQ(ValuesOf(ReadBack(bytes), 1).size(), static_cast<std::size_t>(GetParam().count));
}

// The counts sit at the edges between encodings: nothing for none, 0A for one, 0D with a one-byte
// count up to 255, and 0E with a four-byte count from 256. 1000 is 0x3E8, so its low byte E8 comes
// first.
INSTANTIATE_TEST_SUITE_P(Counts, NrbfWriterNulls,
                         testing::Values(NullRun{0, {}}, NullRun{1, {0x0A}}, NullRun{2, {0x0D, 2}},
                                         NullRun{255, {0x0D, 255}}, NullRun{256, {0x0E, 0, 1, 0, 0}},
                                         NullRun{1000, {0x0E, 0xE8, 3, 0, 0}}));

// The serializer counts an id for every lookup except one repeating the lookup just before, and
// takes library ids from the same count.
TEST(NrbfWriter, NumbersObjectsAsTheSerializerCountsThem) {
  Graph graph;
  graph.rootId = 1;
  // Both references are numbered before the contents of either pair, so the pairs get 2 and 3 and
  // the library follows as 4.
  graph.Add(Record::Array(1, SingleArray(graph, MemberType{}, 2)), {Value::Reference(2), Value::Reference(3)});
  graph.Add(Record::Class(2, &PAIR), {Value::Reference(10), Value::Reference(10), Value::Reference(20)});
  // Here 10 comes after 11, so looking it up uses number 8 although the reference written is still
  // 5. The last kind therefore gets 9.
  graph.Add(Record::Class(3, &PAIR), {Value::Reference(11), Value::Reference(10), Value::Reference(21)});
  graph.Add(Record::String(10, "X"));
  graph.Add(Record::String(11, "Y"));
  graph.Add(Record::Class(20, &KIND), {Value::Int32(0)});
  graph.Add(Record::Class(21, &KIND), {Value::Int32(1)});

  Graph read = ReadBack(Writer::Write(graph));
  // array 1, pairs 2 and 3, library 4, "X" 5 (its repeat uncounted), kind -6, "Y" 7, repeat of "X" 8, kind -9.
  std::span<const Value> first = ValuesOf(read, 2);
  std::span<const Value> second = ValuesOf(read, 3);
  EXPECT_EQ(first[0].referenceId, 5);
  EXPECT_EQ(first[1].referenceId, 5);
  EXPECT_EQ(first[2].referenceId, -6);
  EXPECT_EQ(second[0].referenceId, 7);
  EXPECT_EQ(second[1].referenceId, 5);
  EXPECT_EQ(second[2].referenceId, -9);
  EXPECT_EQ(read.Find(3)->classInfo, read.Find(2)->classInfo);
}

struct Unwritable {
  const char* name;
  std::function<void(Graph& graph)> build;
};

std::vector<Unwritable> UnwritableGraphs() {
  // Builds a graph whose one record is also its root. The record comes from a function because an
  // array's ArrayInfo must be stored in a graph that does not exist yet.
  auto single = [](std::function<Record(Graph&)> record, std::vector<Value> values) {
    // Captures by value, since the returned function runs after record and values have gone out of
    // scope.
    return [=](Graph& graph) {
      Record made = record(graph);
      graph.rootId = made.id;
      graph.Add(made, values);
    };
  };
  auto numberRecord = [](Graph&) { return Record::Class(1, &NUMBER); };
  // The mismatches are small: no value for one member, one value for a length of 3, a decimal
  // index of 0 with no decimal added.
  return {
      {"missing_record",
       single([](Graph& g) { return Record::Array(1, SingleArray(g, MemberType{}, 1)); }, {Value::Reference(9)})},
      {"missing_root", [](Graph&) {}},
      {"wrong_primitive_type", single(numberRecord, {Value::Single(1.0f)})},
      {"null_primitive", single(numberRecord, {Value::Null()})},
      {"values_do_not_match_members", single(numberRecord, {})},
      {"array_shape_mismatch",
       single([](Graph& g) { return Record::Array(1, SingleArray(g, MemberType{}, 3)); }, {Value::Null()})},
      {"decimal_without_text",
       single(
           [](Graph& g) { return Record::Array(1, SingleArray(g, MemberType::Primitive(PrimitiveType::DECIMAL), 1)); },
           {Value::Primitive(PrimitiveType::DECIMAL, 0)})},
      {"boxed_value_holding_itself",
       [](Graph& graph) {
         // A value type is written inline, so object 2 inside itself would nest without end. A
         // cycle through an ordinary class can be written, as the round-trip test shows.
         graph.rootId = 1;
         graph.Add(Record::Array(1, SingleArray(graph, MemberType{}, 1)), {Value::Reference(2)});
         graph.Add(Record::Class(2, &LOOP), {Value::Reference(2)});
       }},
  };
}

class NrbfWriterRejects : public testing::TestWithParam<Unwritable> {};

TEST_P(NrbfWriterRejects, AGraphItCannotWrite) {
  Graph graph;
  // Kept outside EXPECT_THROW, so an exception while building does not count as the expected
  // rejection.
  GetParam().build(graph);
  EXPECT_THROW(Writer::Write(graph), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Graphs, NrbfWriterRejects, testing::ValuesIn(UnwritableGraphs()),
                         [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::nrbf
