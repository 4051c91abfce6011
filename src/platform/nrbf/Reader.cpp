/*
 * Decodes an MS-NRBF byte stream by recursive descent and fills a Graph with its records.
 * ReadStream checks the header, then hands one top-level record after another to ReadObject until
 * the end record. The readers of classes and arrays push their values on `pending`, a stack shared
 * by all nesting levels, and Store copies the finished run into the graph and cuts the stack back.
 * A broken rule throws through Fail, and Read turns that into an Error holding the cursor's
 * offset. References are checked last, once the whole set of ids is known.
 */
#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/nrbf/ArrayInfo.h"
#include "platform/nrbf/BinaryArrayType.h"
#include "platform/nrbf/Limits.h"

namespace engine::nrbf {

namespace {

// Throws std::runtime_error because that is what Read catches. Being [[noreturn]], it lets
// LibraryName and ReadObject end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

std::string Code(RecordType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

Reader::Result Reader::Read(std::span<const std::uint8_t> bytes) {
  // Checked before the Reader is built, since its constructor copies the whole input into the
  // graph.
  if (bytes.size() > Limits::MAX_INPUT_BYTES) {
    return Error{"stream of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
                 std::to_string(Limits::MAX_INPUT_BYTES)};
  }
  Reader reader(bytes);
  // Saves hold about a record per fifty bytes and a value per ten; reserving for that spares regrowth.
  reader.graph.Reserve(std::min(bytes.size() / 50, Limits::MAX_RECORDS),
                       std::min(bytes.size() / 10, Limits::MAX_VALUES));
  reader.pending.reserve(64);
  try {
    reader.ReadStream();
  } catch (const std::runtime_error& error) {
    // The offset is where the cursor stood at the throw, not the start of the bad field: a count,
    // for example, is read in full before it is refused.
    return Error{"byte " + std::to_string(reader.cursor.Offset()) + ": " + error.what()};
  }
  // The explicit move is required: Graph has no copy constructor, and a member of a local is not
  // moved implicitly by return.
  return std::move(reader.graph);
}

void Reader::ReadStream() {
  if (static_cast<RecordType>(cursor.U8()) != RecordType::SERIALIZED_STREAM_HEADER) Fail("no stream header");
  std::int32_t rootId = cursor.I32();
  cursor.I32();  // header id, unused
  std::int32_t major = cursor.I32();
  std::int32_t minor = cursor.I32();
  if (major != 1 || minor != 0) Fail("unsupported format version");
  // The returned id is not needed here, because Store has already put the record into the graph.
  for (RecordType type = NextRecordType(); type != RecordType::MESSAGE_END; type = NextRecordType()) {
    ReadObject(type, 0);
  }
  // Must be set before CheckReferences, which looks the root up through the graph.
  graph.rootId = rootId;
  CheckReferences();
}

RecordType Reader::NextRecordType() {
  // A byte that is no known record type passes through here and is refused by the default case of
  // ReadObject.
  auto type = static_cast<RecordType>(cursor.U8());
  while (type == RecordType::BINARY_LIBRARY) {
    ReadLibrary();
    type = static_cast<RecordType>(cursor.U8());
  }
  return type;
}

void Reader::ReadLibrary() {
  // Libraries share the record limit with the objects that Store counts.
  if (++recordCount > Limits::MAX_RECORDS) Fail("too many records");
  std::int32_t id = cursor.I32();
  // Library ids are compared with each other only, so a library may have the same number as an
  // object.
  for (const auto& library : libraries) {
    if (library.first == id) Fail("library id defined twice");
  }
  libraries.emplace_back(id, cursor.LengthPrefixedString());
}

std::string_view Reader::LibraryName(std::int32_t id) const {
  for (const auto& library : libraries) {
    if (library.first == id) return library.second;
  }
  Fail("undefined library id " + std::to_string(id));
}

std::int32_t Reader::ReadObject(RecordType type, std::size_t depth) {
  // Top-level records have depth 0 and each record inside a value adds one, so depth 32 is still
  // read and 33 fails. This bounds the recursion through ReadClass and ReadArray.
  if (depth > Limits::MAX_DEPTH) Fail("records nested too deeply");
  switch (type) {
    case RecordType::CLASS_WITH_ID:
    case RecordType::SYSTEM_CLASS_WITH_MEMBERS:
    case RecordType::CLASS_WITH_MEMBERS:
    case RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
    case RecordType::CLASS_WITH_MEMBERS_AND_TYPES:
      return ReadClass(type, depth);
    case RecordType::BINARY_ARRAY:
    case RecordType::ARRAY_SINGLE_PRIMITIVE:
    case RecordType::ARRAY_SINGLE_OBJECT:
    case RecordType::ARRAY_SINGLE_STRING:
      return ReadArray(type, depth);
    case RecordType::BINARY_OBJECT_STRING: {
      std::int32_t id = cursor.I32();
      // A string has no values; starting its run at the end of `pending` makes the run empty and
      // leaves the enclosing record's values alone.
      Store(Record::String(id, cursor.LengthPrefixedString()), pending.size());
      return id;
    }
    default:
      Fail("unexpected record type " + Code(type));
  }
}

std::int32_t Reader::ReadClass(RecordType type, std::size_t depth) {
  std::int32_t id = cursor.I32();
  const ClassInfo* info = nullptr;
  if (type == RecordType::CLASS_WITH_ID) {
    std::int32_t metadataId = cursor.I32();
    for (const auto& known : classesById) {
      if (known.first == metadataId) {
        info = known.second;
        break;
      }
    }
    if (!info) Fail("class record refers to metadata not yet defined");
  } else {
    info = ReadClassInfo(type, id);
    // Registered before the members are read, so that an object nested in this one can already
    // name it as its metadata.
    classesById.emplace_back(id, info);
  }
  CountValues(info->members.size());
  std::size_t first = pending.size();
  for (const ClassInfo::Member& member : info->members) {
    // Reading the value may push and remove the values of nested records. It is complete before
    // the push, so this record's run stays contiguous from `first`.
    Value value = ReadValue(member.type.binaryType, member.type.primitiveType, depth);
    pending.push_back(value);
  }
  Store(Record::Class(id, info), first);
  return id;
}

const ClassInfo* Reader::ReadClassInfo(RecordType type, std::int32_t id) {
  ClassInfo info;
  info.name = cursor.LengthPrefixedString();
  std::size_t count = ReadCount(Limits::MAX_MEMBERS);
  info.members.resize(count);
  // The stream holds these by column: all names, then all type codes, then the extra type data of
  // all members. Hence three loops that can't be merged.
  for (ClassInfo::Member& member : info.members) member.name = cursor.LengthPrefixedString();
  bool typed =
      type == RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES || type == RecordType::CLASS_WITH_MEMBERS_AND_TYPES;
  // Without type information every value is a record of its own, as for members of type Object.
  if (typed) {
    for (ClassInfo::Member& member : info.members) {
      std::uint8_t code = cursor.U8();
      if (code > static_cast<std::uint8_t>(BinaryType::PRIMITIVE_ARRAY))
        Fail("invalid member type " + std::to_string(code));
      member.type.binaryType = static_cast<BinaryType>(code);
    }
    for (ClassInfo::Member& member : info.members) member.type = ReadTypeInfo(member.type.binaryType);
  }
  bool system =
      type == RecordType::SYSTEM_CLASS_WITH_MEMBERS || type == RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES;
  // The library id comes after the member data. Its library must already be defined, as
  // LibraryName fails on an unknown id.
  if (!system) info.library = LibraryName(cursor.I32());
  // A negative object id marks an instance of a value type. The flag is taken from the record that
  // defines the class and shared by later records that use its metadata.
  info.isValueType = id < 0;
  return graph.Keep(std::move(info));
}

std::int32_t Reader::ReadArray(RecordType type, std::size_t depth) {
  std::int32_t id = cursor.I32();
  ArrayInfo array;
  std::size_t count = 0;
  if (type == RecordType::BINARY_ARRAY) {
    std::uint8_t shape = cursor.U8();
    if (shape > static_cast<std::uint8_t>(BinaryArrayType::RECTANGULAR_OFFSET)) Fail("invalid array shape");
    array.arrayType = static_cast<BinaryArrayType>(shape);
    std::size_t rank = ReadCount(Limits::MAX_RANK);
    if (rank == 0) Fail("array of rank 0");
    count = 1;
    for (std::size_t i = 0; i < rank; ++i) {
      std::size_t length = ReadCount(Limits::MAX_VALUES);
      // Lengths 3 and 4 give 12 elements; a zero length makes the product 0 and it stays 0.
      // Testing the limit after each dimension means no factor exceeds 65536 at the next step, and
      // 300 by 300 (90000) is refused.
      count = length == 0 || count == 0 ? 0 : count * length;
      if (count > Limits::MAX_VALUES) Fail("array too large");
      array.lengths.push_back(static_cast<std::int32_t>(length));
    }
    if (HasLowerBounds(array.arrayType)) {
      for (std::size_t i = 0; i < rank; ++i) array.lowerBounds.push_back(cursor.I32());
    }
    std::uint8_t code = cursor.U8();
    if (code > static_cast<std::uint8_t>(BinaryType::PRIMITIVE_ARRAY))
      Fail("invalid element type " + std::to_string(code));
    array.elementType = ReadTypeInfo(static_cast<BinaryType>(code));
  } else {
    count = ReadCount(Limits::MAX_VALUES);
    array.lengths.push_back(static_cast<std::int32_t>(count));
    if (type == RecordType::ARRAY_SINGLE_PRIMITIVE) {
      array.elementType = MemberType::Primitive(ReadPrimitiveType());
    } else if (type == RecordType::ARRAY_SINGLE_STRING) {
      array.elementType = MemberType::String();
    }
  }
  // Counted before any element is read, so an excessive total is refused without filling
  // `pending`.
  CountValues(count);
  std::size_t first = pending.size();
  const MemberType& element = array.elementType;
  if (element.binaryType == BinaryType::PRIMITIVE) {
    std::size_t size = FixedSize(element.primitiveType);
    // Dividing avoids overflow in count * size: with 10 bytes left and 4-byte elements, 2 fit and
    // a count of 3 fails. CHAR and DECIMAL have no fixed size and skip this test.
    if (size > 0 && count > cursor.Remaining() / size) Fail("array longer than the rest of the stream");
    for (std::size_t i = 0; i < count; ++i) pending.push_back(ReadPrimitive(element.primitiveType));
  } else {
    ReadElements(count, depth);
  }
  // `element` refers into `array`, so it must not be used after this move.
  Store(Record::Array(id, graph.Keep(std::move(array))), first);
  return id;
}

// Reads the data that follows a type code: a primitive code, a class name, or a class name and
// library id. The remaining types have none.
MemberType Reader::ReadTypeInfo(BinaryType type) {
  MemberType member;
  member.binaryType = type;
  switch (type) {
    case BinaryType::PRIMITIVE:
    case BinaryType::PRIMITIVE_ARRAY:
      member.primitiveType = ReadPrimitiveType();
      break;
    case BinaryType::SYSTEM_CLASS:
      member.className = cursor.LengthPrefixedString();
      break;
    case BinaryType::CLASS:
      member.className = cursor.LengthPrefixedString();
      member.library = LibraryName(cursor.I32());
      break;
    default:
      break;
  }
  return member;
}

std::size_t Reader::ReadCount(std::size_t limit) {
  std::int32_t count = cursor.I32();
  // The sign is tested first, since a negative count would become a huge size_t. The limit itself
  // is allowed.
  if (count < 0 || static_cast<std::size_t>(count) > limit) Fail("count " + std::to_string(count) + " out of bounds");
  return static_cast<std::size_t>(count);
}

PrimitiveType Reader::ReadPrimitiveType() {
  auto type = static_cast<PrimitiveType>(cursor.U8());
  if (!IsValueType(type)) Fail("invalid primitive type " + std::to_string(static_cast<int>(type)));
  return type;
}

Value Reader::ReadPrimitive(PrimitiveType type) {
  if (std::size_t size = FixedSize(type)) return Value::Primitive(type, cursor.Fixed(size));
  // The value's bits hold the text's position in the graph's Decimals(), not the number.
  if (type == PrimitiveType::DECIMAL) return Value::Primitive(type, graph.AddDecimal(cursor.LengthPrefixedString()));
  // CHAR: one UTF-8 sequence, its length given by the lead byte.
  std::uint8_t lead = cursor.U8();
  std::size_t size = Utf8Length(lead);
  if (size == 0) Fail("invalid UTF-8 character");
  // The lead byte goes lowest and the rest above it: the bytes C3 A9 become 0xA9C3.
  return Value::Primitive(type, lead | cursor.Fixed(size - 1) << 8);
}

Value Reader::ReadValue(BinaryType declared, PrimitiveType primitive, std::size_t depth) {
  if (declared == BinaryType::PRIMITIVE) return ReadPrimitive(primitive);
  RecordType type = NextRecordType();
  // A member takes exactly one value, so a run of nulls has meaning only in ReadElements, which
  // handles it itself.
  if (type == RecordType::OBJECT_NULL_MULTIPLE || type == RecordType::OBJECT_NULL_MULTIPLE_256) {
    Fail("run of nulls outside an array");
  }
  return ReadRecordValue(type, depth);
}

Value Reader::ReadRecordValue(RecordType type, std::size_t depth) {
  switch (type) {
    case RecordType::OBJECT_NULL:
      return Value::Null();
    case RecordType::MEMBER_REFERENCE:
      return Value::Reference(cursor.I32());
    case RecordType::MEMBER_PRIMITIVE_TYPED:
      return ReadPrimitive(ReadPrimitiveType());
    default:
      // A nested record is stored as an object of its own, and its holder gets a reference to it,
      // just as if the stream had held a MEMBER_REFERENCE.
      return Value::Reference(ReadObject(type, depth + 1));
  }
}

void Reader::ReadElements(std::size_t count, std::size_t depth) {
  // Nested records restore `pending` to its earlier size, so its growth counts this array's
  // elements alone.
  std::size_t end = pending.size() + count;
  while (pending.size() < end) {
    RecordType type = NextRecordType();
    std::size_t nulls = 1;
    if (type == RecordType::OBJECT_NULL_MULTIPLE_256) {
      nulls = cursor.U8();
    } else if (type == RecordType::OBJECT_NULL_MULTIPLE) {
      nulls = ReadCount(Limits::MAX_VALUES);
    } else {
      Value value = ReadRecordValue(type, depth);
      pending.push_back(value);
      continue;
    }
    // A run may fill the array exactly but not overshoot: with 4 of 5 elements read, a run of 2
    // fails.
    if (nulls > end - pending.size()) Fail("run of nulls past the end of the array");
    // The added elements are default Values, which are nulls.
    pending.resize(pending.size() + nulls);
  }
}

void Reader::CountValues(std::size_t count) {
  // The total runs over the whole stream, not per record.
  valueCount += count;
  if (valueCount > Limits::MAX_VALUES) Fail("too many values");
}

void Reader::Store(const Record& record, std::size_t firstValue) {
  if (++recordCount > Limits::MAX_RECORDS) Fail("too many records");
  bool added = graph.Add(record, std::span<const Value>(pending).subspan(firstValue));
  // Drops the values just copied, so the enclosing record's run is on top again. Nested records
  // therefore enter the graph before their holder.
  pending.resize(firstValue);
  if (!added) Fail("object id " + std::to_string(record.id) + " defined twice");
}

// Runs after the end record because a reference may come before the object it names.
void Reader::CheckReferences() const {
  if (graph.Find(graph.rootId) == nullptr) Fail("root object " + std::to_string(graph.rootId) + " is missing");
  for (const Record& record : graph.Records()) {
    for (const Value& value : graph.Values(record)) {
      if (value.kind == Value::Kind::REFERENCE && graph.Find(value.referenceId) == nullptr) {
        Fail("reference to missing object " + std::to_string(value.referenceId));
      }
    }
  }
}

}  // namespace engine::nrbf
