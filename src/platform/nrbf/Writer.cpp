/*
 * Serializes a graph of records to an NRBF byte stream, starting at the root and following
 * references. Classes and arrays wait in a queue and are written at top level in the order they
 * were first referenced, while strings and boxed values are written inline where a value refers to
 * them. Objects and libraries draw ids from one counter, so the order of calls decides the numbers
 * in the output. A graph that cannot be expressed, or that exceeds the record, value or depth
 * limits, ends in std::invalid_argument.
 */
#include "platform/nrbf/Writer.h"

#include <stdexcept>
#include <string>

#include "platform/nrbf/ArrayInfo.h"
#include "platform/nrbf/BinaryArrayType.h"
#include "platform/nrbf/Limits.h"
#include "platform/text/Printable.h"

namespace engine::nrbf {

// The bytes are taken only after the whole stream is written, so an exception leaves the caller
// with no partial output.
std::vector<std::uint8_t> Writer::Write(const Graph& graph) {
  Writer writer(graph);
  writer.WriteStream();
  return writer.out.Take();
}

void Writer::WriteStream() {
  out.Reserve(64 * graph.Records().size() + 64);
  // The root gets its id before anything else is written, because the header has to name it.
  std::size_t root = PositionOf(graph.rootId);
  std::int32_t rootId = IdOf(root).id;
  Put(RecordType::SERIALIZED_STREAM_HEADER);
  I32(rootId);
  I32(-1);  // header id
  I32(1);   // format version 1.0
  I32(0);
  queue.push_back(root);
  // Writing an object may append to the queue, so the loop rereads the size and copies the
  // position out instead of holding a reference into the vector.
  while (queueHead < queue.size()) {
    std::size_t position = queue[queueHead++];
    WriteObject(graph.Records()[position], ids[position], 0);
  }
  Put(RecordType::MESSAGE_END);
}

// Gives the record's stream id, assigning one on first request; 0 in ids means none yet. Asking
// for a different record than last time spends a number even if that record already has an id.
// With nextId at 5 and a record already holding 2, the call returns 2 and leaves nextId at 6;
// repeating it at once spends nothing.
Writer::Id Writer::IdOf(std::size_t position) {
  if (previous == position) return {ids[position], false};
  previous = position;
  std::int32_t candidate = nextId++;
  if (ids[position] != 0) return {ids[position], false};
  ids[position] = candidate;
  return {candidate, true};
}

void Writer::WriteObject(const Record& record, std::int32_t id, std::size_t depth) {
  // Each inline string or boxed value adds a level, while queued objects start again at 0. The
  // check also stops a boxed value that contains itself from recursing forever.
  if (depth > Limits::MAX_DEPTH) throw std::invalid_argument("records nested too deeply");
  CountRecord();
  switch (record.kind) {
    case Record::Kind::CLASS:
      WriteClass(record, id, depth);
      break;
    case Record::Kind::ARRAY:
      WriteArray(record, id, depth);
      break;
    case Record::Kind::STRING:
      Put(RecordType::BINARY_OBJECT_STRING);
      I32(id);
      String(record.text);
      break;
  }
}

void Writer::WriteClass(const Record& record, std::int32_t id, std::size_t depth) {
  const ClassInfo& info = *record.classInfo;
  std::span<const Value> values = graph.Values(record);
  if (values.size() != info.members.size())
    throw std::invalid_argument("class record " + Printable(info.name) + " does not match its members");
  std::int32_t metadataId = 0;
  // Classes are matched by the address of their ClassInfo, so records share metadata only if they
  // point at the same object; an equal copy is written out in full again.
  for (const auto& [known, knownId] : metadataIds) {
    if (known == &info) metadataId = knownId;
  }
  if (metadataId != 0) {
    Put(RecordType::CLASS_WITH_ID);
    I32(id);
    I32(metadataId);
  } else {
    // Registered before the values are written, so a boxed value of the same class nested inside
    // already refers back to this record.
    metadataIds.emplace_back(&info, id);
    // Library records must precede the class record, since they cannot sit inside it, and the type
    // information below looks up their ids.
    DefineLibrary(info.library);
    for (const ClassInfo::Member& member : info.members) DefineLibrary(member.type.library);
    bool system = info.library.empty();
    Put(system ? RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES : RecordType::CLASS_WITH_MEMBERS_AND_TYPES);
    I32(id);
    String(info.name);
    I32(static_cast<std::int32_t>(info.members.size()));
    for (const ClassInfo::Member& member : info.members) String(member.name);
    for (const ClassInfo::Member& member : info.members) U8(static_cast<std::uint8_t>(member.type.binaryType));
    for (const ClassInfo::Member& member : info.members) WriteTypeInfo(member.type);
    if (!system) I32(LibraryId(info.library));
  }
  CountValues(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) WriteValue(info.members[i].type, values[i], depth);
}

void Writer::WriteArray(const Record& record, std::int32_t id, std::size_t depth) {
  const ArrayInfo& info = *record.arrayInfo;
  const MemberType& element = info.elementType;
  std::span<const Value> values = graph.Values(record);
  if (info.ElementCount() != values.size() ||
      (HasLowerBounds(info.arrayType) && info.lowerBounds.size() != info.lengths.size())) {
    throw std::invalid_argument("array record does not match its shape");
  }
  CountValues(values.size());
  // The three compact records have room for one length and no bounds or class name; other shapes
  // and element types need the general record.
  bool plain = info.arrayType == BinaryArrayType::SINGLE && info.lengths.size() == 1;
  if (plain && element.binaryType == BinaryType::OBJECT) {
    Put(RecordType::ARRAY_SINGLE_OBJECT);
    I32(id);
    I32(info.lengths[0]);
  } else if (plain && element.binaryType == BinaryType::STRING) {
    Put(RecordType::ARRAY_SINGLE_STRING);
    I32(id);
    I32(info.lengths[0]);
  } else if (plain && element.binaryType == BinaryType::PRIMITIVE) {
    Put(RecordType::ARRAY_SINGLE_PRIMITIVE);
    I32(id);
    I32(info.lengths[0]);
    U8(static_cast<std::uint8_t>(element.primitiveType));
  } else {
    DefineLibrary(element.library);
    Put(RecordType::BINARY_ARRAY);
    I32(id);
    U8(static_cast<std::uint8_t>(info.arrayType));
    I32(static_cast<std::int32_t>(info.lengths.size()));
    for (std::int32_t length : info.lengths) I32(length);
    if (HasLowerBounds(info.arrayType)) {
      for (std::int32_t bound : info.lowerBounds) I32(bound);
    }
    U8(static_cast<std::uint8_t>(element.binaryType));
    WriteTypeInfo(element);
  }
  std::size_t nulls = 0;
  for (const Value& value : values) {
    // Nulls are gathered into runs, flushed before the next value and after the last. A null in a
    // primitive array is not gathered and makes WriteValue throw.
    if (value.kind == Value::Kind::NULL_VALUE && element.binaryType != BinaryType::PRIMITIVE) {
      ++nulls;
      continue;
    }
    WriteNulls(nulls);
    nulls = 0;
    WriteValue(element, value, depth);
  }
  WriteNulls(nulls);
}

void Writer::DefineLibrary(std::string_view name) {
  if (name.empty() || LibraryId(name) != 0) return;
  CountRecord();
  // The serializer takes library ids from the object id sequence.
  std::int32_t id = nextId++;
  // The counter moved for something other than a record, so the next IdOf call spends a number
  // even for the record asked about last.
  previous.reset();
  libraryIds.emplace_back(name, id);
  Put(RecordType::BINARY_LIBRARY);
  I32(id);
  String(name);
}

// 0 for a library not yet defined.
std::int32_t Writer::LibraryId(std::string_view name) const {
  for (const auto& [known, id] : libraryIds) {
    if (known == name) return id;
  }
  return 0;
}

void Writer::WriteTypeInfo(const MemberType& type) {
  switch (type.binaryType) {
    case BinaryType::PRIMITIVE:
    case BinaryType::PRIMITIVE_ARRAY:
      U8(static_cast<std::uint8_t>(type.primitiveType));
      break;
    case BinaryType::SYSTEM_CLASS:
      String(type.className);
      break;
    case BinaryType::CLASS: {
      std::int32_t library = LibraryId(type.library);
      if (library == 0) throw std::invalid_argument("class type " + Printable(type.className) + " has no library");
      String(type.className);
      I32(library);
      break;
    }
    default:
      break;
  }
}

void Writer::WriteValue(const MemberType& declared, const Value& value, std::size_t depth) {
  bool primitiveSlot = declared.binaryType == BinaryType::PRIMITIVE;
  // A primitive slot carries no type tag in the stream, so the value must have exactly the
  // declared type; null is refused too.
  if (primitiveSlot && !value.Is(declared.primitiveType)) {
    throw std::invalid_argument("value does not fit its primitive member type");
  }
  switch (value.kind) {
    case Value::Kind::NULL_VALUE:
      Put(RecordType::OBJECT_NULL);
      break;
    case Value::Kind::PRIMITIVE:
      if (!primitiveSlot) {
        Put(RecordType::MEMBER_PRIMITIVE_TYPED);
        U8(static_cast<std::uint8_t>(value.type));
      }
      WritePrimitive(value);
      break;
    case Value::Kind::REFERENCE:
      WriteReference(value.referenceId, depth);
      break;
  }
}

void Writer::WriteReference(std::int32_t handle, std::size_t depth) {
  std::size_t position = PositionOf(handle);
  const Record& target = graph.Records()[position];
  if (target.kind == Record::Kind::CLASS && target.classInfo->isValueType) {
    // A boxed value is written afresh at each reference under a new negative id: with nextId at 7
    // it becomes -7 and nextId moves to 8. It never enters ids or the queue.
    WriteObject(target, -nextId++, depth + 1);
    return;
  }
  Id id = IdOf(position);
  // Only the first reference to a string holds its text; later ones give its id.
  if (target.kind == Record::Kind::STRING && id.isNew) {
    WriteObject(target, id.id, depth + 1);
    return;
  }
  Put(RecordType::MEMBER_REFERENCE);
  I32(id.id);
  // Queued only when the id is new, so cycles and shared objects are written once.
  if (id.isNew) queue.push_back(position);
}

void Writer::WritePrimitive(const Value& value) {
  if (std::size_t size = FixedSize(value.type)) {
    out.Fixed(value.bits, size);
  } else if (value.type == PrimitiveType::DECIMAL) {
    if (value.bits >= graph.Decimals().size()) throw std::invalid_argument("decimal value without its text");
    String(graph.Decimals()[value.bits]);
  } else if (std::size_t length = Utf8Length(static_cast<std::uint8_t>(value.bits));
             value.type == PrimitiveType::CHAR && length) {
    out.Fixed(value.bits, length);
  } else {
    throw std::invalid_argument("primitive value of no value type");
  }
}

void Writer::WriteNulls(std::size_t count) {
  if (count == 0) return;
  if (count == 1) {
    Put(RecordType::OBJECT_NULL);
  } else if (count < 256) {
    Put(RecordType::OBJECT_NULL_MULTIPLE_256);
    U8(static_cast<std::uint8_t>(count));
  } else {
    Put(RecordType::OBJECT_NULL_MULTIPLE);
    I32(static_cast<std::int32_t>(count));
  }
}

void Writer::CountRecord() {
  // Counts objects and libraries, but not null or reference records.
  if (++recordCount > Limits::MAX_RECORDS) throw std::invalid_argument("too many records");
}

void Writer::CountValues(std::size_t count) {
  // The total runs over the whole stream, not per record.
  valueCount += count;
  if (valueCount > Limits::MAX_VALUES) throw std::invalid_argument("too many values");
}

std::size_t Writer::PositionOf(std::int32_t handle) const {
  std::optional<std::size_t> position = graph.PositionOf(handle);
  if (!position) throw std::invalid_argument("reference to missing record " + std::to_string(handle));
  return *position;
}

void Writer::String(std::string_view text) {
  // The byte length goes out seven bits at a time, lowest first, with the high bit set while more
  // follow: 300 becomes AC 02, and an empty text a single 00.
  for (std::size_t length = text.size();; length >>= 7) {
    if (length < 0x80) {
      U8(static_cast<std::uint8_t>(length));
      break;
    }
    U8(static_cast<std::uint8_t>(length | 0x80));
  }
  out.Text(text);
}

}  // namespace engine::nrbf
