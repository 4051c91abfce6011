/*
 * Checks the reader against streams assembled byte by byte, so broken input is as easy to express
 * as valid input. Chained Bytes calls append records in stream order, Reader::Read turns the bytes
 * into a Graph or an Error, and Decoded unwraps the Graph for the tests that expect success. Those
 * tests look records up by id and compare their values. A parameterised suite feeds in streams
 * that must fail and checks that the message gives the expected reason, with small builders for
 * the limits on depth, records and values.
 */
#include "platform/nrbf/Reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/nrbf/Limits.h"
#include "platform/nrbf/RecordType.h"

namespace engine::nrbf {
namespace {

// Hand-assembles streams, record by record.
struct Bytes {
  std::vector<std::uint8_t> data;

  Bytes& U8(std::uint8_t value) {
    data.push_back(value);
    return *this;
  }
  Bytes& Raw(std::initializer_list<std::uint8_t> values) {
    data.insert(data.end(), values);
    return *this;
  }
  // Low byte first. The shift works on the unsigned bit pattern, so a negative value needs no
  // special case: -7 gives F9 FF FF FF.
  Bytes& I32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // Puts the byte count before the text, seven bits per byte with the low group first and the top
  // bit set while more follow. A length of 300 becomes AC 02. The loop has no condition because an
  // empty text must still write its one byte, 00.
  Bytes& Str(std::string_view text) {
    for (std::size_t length = text.size();; length >>= 7) {
      if (length < 0x80) {
        U8(static_cast<std::uint8_t>(length));
        break;
      }
      U8(static_cast<std::uint8_t>(length | 0x80));
    }
    data.insert(data.end(), text.begin(), text.end());
    return *this;
  }
  Bytes& Rec(RecordType type) { return U8(static_cast<std::uint8_t>(type)); }
  // Takes 17 bytes: the record type, the root id, a header id of -1 and the format version 1.0.
  // The root need not be defined yet.
  Bytes& Header(std::int32_t root = 1) {
    return Rec(RecordType::SERIALIZED_STREAM_HEADER).I32(root).I32(-1).I32(1).I32(0);
  }
  Bytes& End() { return Rec(RecordType::MESSAGE_END); }
  Bytes& Library(std::int32_t id, std::string_view name) { return Rec(RecordType::BINARY_LIBRARY).I32(id).Str(name); }
  Bytes& String(std::int32_t id, std::string_view text) {
    return Rec(RecordType::BINARY_OBJECT_STRING).I32(id).Str(text);
  }
  // A class in library 2 with one member of type Object; its value follows.
  Bytes& Holder(std::int32_t id, std::string_view name = "Holder") {
    // The 2 after the member name is the type Object, which carries no further type information;
    // the last number is the library id. Library 2 must therefore come earlier in the stream, and
    // the caller appends the one value next.
    return Rec(RecordType::CLASS_WITH_MEMBERS_AND_TYPES).I32(id).Str(name).I32(1).Str("item").U8(2).I32(2);
  }
};

// An ASSERT macro cannot be used in a function that returns a value, so a failed read is recorded
// and an empty graph returned. Several tests therefore assert that a lookup succeeded before they
// use its record.
Graph Decoded(Reader::Result result) {
  if (auto* error = std::get_if<Reader::Error>(&result)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<Graph>(std::move(result));
}

// A class record lists the member names, then a kind for each member, then the primitive codes,
// then the library id, and after that the values. Position alone ties a value to its name and
// type, so the lists must keep the same order.
TEST(NrbfReader, ReadsPrimitiveMembersOfEveryType) {
  Bytes bytes;
  bytes.Header().Library(2, "Lib");
  bytes.Rec(RecordType::CLASS_WITH_MEMBERS_AND_TYPES).I32(1).Str("Prims").I32(15);
  const char* names[] = {"b",  "u8",  "c",    "d",    "f64", "i16", "i32", "i64",
                         "s8", "f32", "span", "date", "u16", "u32", "u64"};
  for (const char* name : names) bytes.Str(name);
  for (int i = 0; i < 15; ++i) bytes.U8(0);  // all primitive
  // Code 4 is skipped because it names no primitive type; a rejected input below uses it. The
  // codes follow the order of the names, so 5 belongs to the decimal d.
  for (std::uint8_t type : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) bytes.U8(type);
  bytes.I32(2);
  bytes.U8(1).U8(0xAB).Raw({0xE2, 0x82, 0xAC}).Str("12.5");
  bytes.Raw({0, 0, 0, 0, 0, 0, 0xF0, 0x3F});  // 1.0
  bytes.Raw({0xFE, 0xFF}).I32(-7).Raw({1, 2, 3, 4, 5, 6, 7, 0x80}).U8(0x80).Raw({0, 0, 0xC0, 0x3F});
  bytes.Raw({1, 0, 0, 0, 0, 0, 0, 0}).Raw({2, 0, 0, 0, 0, 0, 0, 0}).Raw({0xFF, 0xFF}).I32(-1);
  bytes.Raw({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).End();

  Graph graph = Decoded(Reader::Read(bytes.data));
  const Record* root = graph.Find(graph.rootId);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->classInfo->name, "Prims");
  EXPECT_EQ(root->classInfo->library, "Lib");
  std::span<const Value> v = graph.Values(*root);
  ASSERT_EQ(v.size(), 15u);
  EXPECT_TRUE(v[0].AsBoolean());
  EXPECT_EQ(v[1].bits, 0xABu);
  // A char keeps its UTF-8 bytes with the first one lowest: E2 82 AC becomes 0xAC82E2.
  EXPECT_EQ(v[2].bits, 0xAC82E2u);
  // The bits of a decimal are an index into the graph's texts, not the number itself.
  EXPECT_EQ(graph.Decimals().at(v[3].bits), "12.5");
  EXPECT_EQ(v[4].bits, 0x3FF0000000000000u);
  // Small signed types are kept without sign extension: FE FF is -2, but the upper bits stay zero.
  // The signed byte in v[8] shows the same.
  EXPECT_EQ(v[5].bits, 0xFFFEu);
  EXPECT_EQ(v[6].AsInt32(), -7);
  EXPECT_EQ(v[7].bits, 0x8007060504030201u);
  EXPECT_EQ(v[8].bits, 0x80u);
  EXPECT_EQ(v[9].AsSingle(), 1.5f);
  EXPECT_EQ(v[10].bits, 1u);
  EXPECT_EQ(v[11].bits, 2u);
  EXPECT_EQ(v[12].bits, 0xFFFFu);
  EXPECT_EQ(v[13].bits, 0xFFFFFFFFu);
  EXPECT_EQ(v[14].bits, ~std::uint64_t{0});
  EXPECT_EQ(v[8].type, PrimitiveType::SBYTE);
}

// The outer array's six slots are filled in stream order: array 2, one null, a run of two nulls,
// array 3 and grid 5. A run counts for as many slots as it names. An array written inside a slot
// becomes an object of its own, and the slot keeps a reference to its id.
TEST(NrbfReader, ReadsArraysOfEveryShape) {
  Bytes bytes;
  bytes.Header().Library(2, "Lib");
  bytes.Rec(RecordType::ARRAY_SINGLE_OBJECT).I32(1).I32(6);
  bytes.Rec(RecordType::ARRAY_SINGLE_PRIMITIVE).I32(2).I32(3).U8(8).I32(10).I32(20).I32(30);
  bytes.Rec(RecordType::OBJECT_NULL);
  bytes.Rec(RecordType::OBJECT_NULL_MULTIPLE_256).U8(2);
  // Slot 0 defines string 4, slot 1 refers to it and 298 nulls complete the 300. That run is over
  // 255, so it needs the record with a four-byte count.
  bytes.Rec(RecordType::ARRAY_SINGLE_STRING).I32(3).I32(300).String(4, "s").Rec(RecordType::MEMBER_REFERENCE).I32(4);
  bytes.Rec(RecordType::OBJECT_NULL_MULTIPLE).I32(298);
  // Rectangular 2 x 2 with lower bounds, of a class in library 2; its elements are null.
  bytes.Rec(RecordType::BINARY_ARRAY).I32(5).U8(5).I32(2).I32(2).I32(2).I32(1).I32(-1).U8(4).Str("Item").I32(2);
  bytes.Rec(RecordType::OBJECT_NULL_MULTIPLE_256).U8(4);
  bytes.End();

  Graph graph = Decoded(Reader::Read(bytes.data));
  const Record* outer = graph.Find(1);
  ASSERT_NE(outer, nullptr);
  ASSERT_EQ(graph.Values(*outer).size(), 6u);
  EXPECT_EQ(graph.Values(*outer)[0].kind, Value::Kind::REFERENCE);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(graph.Values(*outer)[i].kind, Value::Kind::NULL_VALUE);
  EXPECT_EQ(graph.Values(*outer)[4].referenceId, 3);
  EXPECT_EQ(graph.Values(*outer)[5].referenceId, 5);

  const Record* ints = graph.Find(2);
  ASSERT_NE(ints, nullptr);
  EXPECT_EQ(ints->arrayInfo->elementType, MemberType::Primitive(PrimitiveType::INT32));
  ASSERT_EQ(graph.Values(*ints).size(), 3u);
  EXPECT_EQ(graph.Values(*ints)[2].AsInt32(), 30);

  const Record* strings = graph.Find(3);
  ASSERT_NE(strings, nullptr);
  ASSERT_EQ(graph.Values(*strings).size(), 300u);
  EXPECT_EQ(graph.Values(*strings)[0].referenceId, 4);
  EXPECT_EQ(graph.Values(*strings)[1].referenceId, 4);
  EXPECT_EQ(graph.Values(*strings)[299].kind, Value::Kind::NULL_VALUE);
  EXPECT_EQ(graph.Find(4)->text, "s");

  const Record* grid = graph.Find(5);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->arrayInfo->arrayType, BinaryArrayType::RECTANGULAR_OFFSET);
  EXPECT_EQ(grid->arrayInfo->lengths, (std::vector<std::int32_t>{2, 2}));
  EXPECT_EQ(grid->arrayInfo->lowerBounds, (std::vector<std::int32_t>{1, -1}));
  EXPECT_EQ(grid->arrayInfo->elementType, MemberType::Class("Item", "Lib"));
  EXPECT_EQ(graph.Values(*grid).size(), 4u);
}

// Object 1 refers to 3 before 3 is defined, so the reader cannot demand that a target be known
// when it meets the reference.
TEST(NrbfReader, SharesMetadataAndResolvesForwardReferences) {
  Bytes bytes;
  bytes.Header().Library(2, "Lib");
  bytes.Holder(1).Rec(RecordType::MEMBER_REFERENCE).I32(3);
  // Untyped members: each value is a record of its own, here a typed primitive.
  bytes.Rec(RecordType::SYSTEM_CLASS_WITH_MEMBERS).I32(3).Str("Sys").I32(1).Str("n");
  // A typed primitive goes straight into the member and adds no record, which is why the count
  // below is 3.
  bytes.Rec(RecordType::MEMBER_PRIMITIVE_TYPED).U8(8).I32(42);
  // Object 4 names object 1 as the source of its class, so the ids are followed directly by the
  // value. Both records then share one ClassInfo, compared by address below.
  bytes.Rec(RecordType::CLASS_WITH_ID).I32(4).I32(1).Rec(RecordType::OBJECT_NULL);
  bytes.End();

  Graph graph = Decoded(Reader::Read(bytes.data));
  ASSERT_EQ(graph.Records().size(), 3u);
  EXPECT_EQ(graph.Values(*graph.Find(1))[0].referenceId, 3);
  EXPECT_TRUE(graph.Find(3)->classInfo->library.empty());
  EXPECT_EQ(graph.Values(*graph.Find(3))[0].AsInt32(), 42);
  EXPECT_EQ(graph.Find(4)->classInfo, graph.Find(1)->classInfo);
}

// Objects 1 and 3 refer to each other, and 4 refers to itself. Values hold ids and not pointers,
// so a cycle is stored like any other reference.
TEST(NrbfReader, KeepsReferenceCyclesAsIds) {
  Bytes bytes;
  bytes.Header().Library(2, "Lib");
  bytes.Holder(1).Rec(RecordType::MEMBER_REFERENCE).I32(3);
  bytes.Rec(RecordType::CLASS_WITH_ID).I32(3).I32(1).Rec(RecordType::MEMBER_REFERENCE).I32(1);
  bytes.Rec(RecordType::CLASS_WITH_ID).I32(4).I32(1).Rec(RecordType::MEMBER_REFERENCE).I32(4);
  bytes.End();

  Graph graph = Decoded(Reader::Read(bytes.data));
  EXPECT_EQ(graph.Values(*graph.Find(3))[0].referenceId, 1);
  EXPECT_EQ(graph.Values(*graph.Find(4))[0].referenceId, 4);
}

// The Kind record stands inline as the holder's item. Its negative id marks the class as a value
// type, while the holder's id of 1 does not.
TEST(NrbfReader, MarksClassesFirstSeenWithANegativeIdAsValues) {
  Bytes bytes;
  bytes.Header().Library(2, "Lib");
  bytes.Holder(1);
  bytes.Rec(RecordType::CLASS_WITH_MEMBERS_AND_TYPES)
      .I32(-5)
      .Str("Kind")
      .I32(1)
      .Str("value__")
      .U8(0)
      .U8(8)
      .I32(2)
      .I32(3);
  bytes.End();

  Graph graph = Decoded(Reader::Read(bytes.data));
  EXPECT_FALSE(graph.Find(1)->classInfo->isValueType);
  EXPECT_TRUE(graph.Find(-5)->classInfo->isValueType);
}

TEST(NrbfReader, IgnoresBytesAfterTheEnd) {
  Bytes bytes;
  bytes.Header().String(1, "root").End().Raw({0xDE, 0xAD});
  EXPECT_EQ(Decoded(Reader::Read(bytes.data)).Find(1)->text, "root");
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Hostile {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* error;  // a fragment of the message
};

// Each holder is the item of the one before it, and the innermost holds null, so depth is the
// number of holders in the chain.
std::vector<std::uint8_t> NestedHolders(int depth) {
  Bytes bytes;
  bytes.Header().Library(2, "Lib");
  for (int i = 1; i <= depth; ++i) bytes.Holder(i, "H" + std::to_string(i));
  bytes.Rec(RecordType::OBJECT_NULL).End();
  return bytes.data;
}

// Ids are distinct so that the duplicate-id check does not fire before the record limit. Each
// string costs 6 bytes: type, id and a zero length.
std::vector<std::uint8_t> ManyStrings(int count) {
  Bytes bytes;
  bytes.Header();
  for (int i = 1; i <= count; ++i) bytes.String(i, "");
  bytes.End();
  return bytes.data;
}

// Each array takes 14 bytes whatever its length. With 40000, each one passes the bound on a single
// length, and it is the sum of 80000 that goes over the limit on values.
std::vector<std::uint8_t> TwoNullArrays(std::int32_t length) {
  Bytes bytes;
  bytes.Header();
  for (int id = 1; id <= 2; ++id) {
    bytes.Rec(RecordType::ARRAY_SINGLE_OBJECT).I32(id).I32(length).Rec(RecordType::OBJECT_NULL_MULTIPLE).I32(length);
  }
  bytes.End();
  return bytes.data;
}

// The fragment shows which check refused the input, not merely that one did. Many streams stop
// right after the bad field, so a reader that overlooked it would report something else and the
// case would fail.
std::vector<Hostile> HostileInputs() {
  // The plain auto return type copies the Bytes out. Returning the reference that Header gives
  // would leave it pointing at a destroyed temporary.
  auto header = [] { return Bytes().Header(); };
  auto withLibrary = [] { return Bytes().Header().Library(2, "Lib"); };
  // The prefix FF FF FF FF 07 decodes to 2^31 - 1, still a valid length, so that case reaches the
  // check against the remaining bytes; with 0F as the fifth byte it is 2^32 - 1 and refused as a
  // length. The sides 60000 and 60000 pass singly, but their product of 3600000000 does not.
  return {
      {"empty", {}, "unexpected end"},
      {"no_header", Bytes().End().data, "no stream header"},
      {"other_version", Bytes().Rec(RecordType::SERIALIZED_STREAM_HEADER).I32(1).I32(-1).I32(2).I32(0).End().data,
       "unsupported format version"},
      {"header_only", header().data, "unexpected end"},
      {"header_twice", header().Header().End().data, "unexpected record type 0"},
      {"root_not_in_stream", Bytes().Header(7).String(1, "x").End().data, "root object 7 is missing"},
      {"string_longer_than_stream",
       header().Rec(RecordType::BINARY_OBJECT_STRING).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}).End().data,
       "string longer than the rest"},
      {"length_prefix_past_five_bytes",
       header().Rec(RecordType::BINARY_OBJECT_STRING).I32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).data,
       "string length over 2^31"},
      {"length_over_int32",
       header().Rec(RecordType::BINARY_OBJECT_STRING).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).data,
       "string length over 2^31"},
      {"huge_member_count",
       withLibrary().Rec(RecordType::CLASS_WITH_MEMBERS_AND_TYPES).I32(1).Str("A").I32(0x7FFFFFFF).data,
       "count 2147483647 out of bounds"},
      {"negative_member_count", withLibrary().Rec(RecordType::CLASS_WITH_MEMBERS).I32(1).Str("A").I32(-1).data,
       "count -1 out of bounds"},
      {"huge_array_length", header().Rec(RecordType::ARRAY_SINGLE_OBJECT).I32(1).I32(0x7FFFFFFF).data, "out of bounds"},
      {"negative_array_length", header().Rec(RecordType::ARRAY_SINGLE_STRING).I32(1).I32(-3).data, "out of bounds"},
      {"primitive_array_past_the_end",
       header().Rec(RecordType::ARRAY_SINGLE_PRIMITIVE).I32(1).I32(60000).U8(9).I32(1).data,
       "array longer than the rest"},
      {"too_many_values", TwoNullArrays(40000), "too many values"},
      {"huge_rank", header().Rec(RecordType::BINARY_ARRAY).I32(1).U8(2).I32(100000).data, "out of bounds"},
      {"rank_zero", header().Rec(RecordType::BINARY_ARRAY).I32(1).U8(0).I32(0).data, "rank 0"},
      {"dimensions_multiply_past_the_limit",
       header().Rec(RecordType::BINARY_ARRAY).I32(1).U8(2).I32(2).I32(60000).I32(60000).data, "array too large"},
      {"invalid_array_shape", header().Rec(RecordType::BINARY_ARRAY).I32(1).U8(6).data, "invalid array shape"},
      {"invalid_element_type", header().Rec(RecordType::BINARY_ARRAY).I32(1).U8(0).I32(1).I32(1).U8(8).data,
       "invalid element type 8"},
      {"null_run_past_the_end",
       header().Rec(RecordType::ARRAY_SINGLE_OBJECT).I32(1).I32(3).Rec(RecordType::OBJECT_NULL_MULTIPLE_256).U8(5).data,
       "past the end"},
      {"null_run_as_member", withLibrary().Holder(1).Rec(RecordType::OBJECT_NULL_MULTIPLE_256).U8(1).End().data,
       "outside an array"},
      {"nested_too_deeply", NestedHolders(static_cast<int>(Limits::MAX_DEPTH) + 2), "nested too deeply"},
      {"too_many_records", ManyStrings(static_cast<int>(Limits::MAX_RECORDS) + 1), "too many records"},
      {"duplicate_object_id", header().String(1, "a").String(1, "b").End().data, "object id 1 defined twice"},
      {"dangling_reference", withLibrary().Holder(1).Rec(RecordType::MEMBER_REFERENCE).I32(99).End().data,
       "reference to missing object 99"},
      {"undefined_library", header().Holder(1).data, "undefined library id 2"},
      {"duplicate_library", withLibrary().Library(2, "Again").data, "library id defined twice"},
      {"unknown_metadata", header().Rec(RecordType::CLASS_WITH_ID).I32(1).I32(9).data, "metadata not yet defined"},
      {"unknown_record_type", header().U8(0x20).data, "unexpected record type 32"},
      {"method_call", header().Rec(RecordType::METHOD_CALL).data, "unexpected record type 21"},
      {"reference_at_top_level", header().Rec(RecordType::MEMBER_REFERENCE).I32(1).data, "unexpected record type 9"},
      {"invalid_primitive_type", withLibrary().Holder(1).Rec(RecordType::MEMBER_PRIMITIVE_TYPED).U8(4).data,
       "invalid primitive type 4"},
      {"string_as_typed_primitive", withLibrary().Holder(1).Rec(RecordType::MEMBER_PRIMITIVE_TYPED).U8(18).data,
       "invalid primitive type 18"},
      {"invalid_member_type",
       withLibrary().Rec(RecordType::CLASS_WITH_MEMBERS_AND_TYPES).I32(1).Str("A").I32(1).Str("m").U8(9).data,
       "invalid member type 9"},
      {"invalid_char", withLibrary().Holder(1).Rec(RecordType::MEMBER_PRIMITIVE_TYPED).U8(3).U8(0xFF).data,
       "invalid UTF-8"},
      {"over_the_size_limit", std::vector<std::uint8_t>(Limits::MAX_INPUT_BYTES + 1, 0), "over the limit"},
  };
}

class NrbfReaderHostile : public testing::TestWithParam<Hostile> {};

TEST_P(NrbfReaderHostile, IsRejectedWithTheReason) {
  Reader::Result result = Reader::Read(GetParam().bytes);
  ASSERT_TRUE(std::holds_alternative<Reader::Error>(result));
  EXPECT_NE(std::get<Reader::Error>(result).message.find(GetParam().error), std::string::npos)
      << std::get<Reader::Error>(result).message;
}

INSTANTIATE_TEST_SUITE_P(Inputs, NrbfReaderHostile, testing::ValuesIn(HostileInputs()),
                         [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

// This chain is one holder shorter than the one in nested_too_deeply, so the two cases pin the
// limit from both sides. The closing null adds no record.
TEST(NrbfReader, AcceptsNestingUpToTheLimit) {
  Graph graph = Decoded(Reader::Read(NestedHolders(static_cast<int>(Limits::MAX_DEPTH) + 1)));
  EXPECT_EQ(graph.Records().size(), Limits::MAX_DEPTH + 1);
}

}  // namespace
}  // namespace engine::nrbf
