#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/nrbf/BinaryType.h"
#include "platform/nrbf/ByteCursor.h"
#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/PrimitiveType.h"
#include "platform/nrbf/RecordType.h"
#include "platform/nrbf/Value.h"

namespace engine::nrbf {

// Decodes an MS-NRBF stream into a graph of neutral records, within the bounds of Limits. Any
// input gives a graph or an error; nothing is interpreted beyond the record grammar.
class Reader {
 public:
  struct Error {
    std::string message;
  };
  using Result = std::variant<Graph, Error>;

  // Reads the stream at the start of bytes; whatever follows its end record is ignored, as the
  // platform's reader leaves it unread.
  static Result Read(std::span<const std::uint8_t> bytes);

 private:
  explicit Reader(std::span<const std::uint8_t> bytes) : cursor(graph.KeepBytes(bytes)) {}

  void ReadStream();
  RecordType NextRecordType();  // defines the libraries that come before the record
  void ReadLibrary();
  std::string_view LibraryName(std::int32_t id) const;
  std::int32_t ReadObject(RecordType type, std::size_t depth);
  std::int32_t ReadClass(RecordType type, std::size_t depth);
  const ClassInfo* ReadClassInfo(RecordType type, std::int32_t id);
  std::int32_t ReadArray(RecordType type, std::size_t depth);
  MemberType ReadTypeInfo(BinaryType type);
  std::size_t ReadCount(std::size_t limit);
  PrimitiveType ReadPrimitiveType();
  Value ReadPrimitive(PrimitiveType type);
  Value ReadValue(BinaryType declared, PrimitiveType primitive, std::size_t depth);
  Value ReadRecordValue(RecordType type, std::size_t depth);
  void ReadElements(std::size_t count, std::size_t depth);
  void CountValues(std::size_t count);
  void Store(const Record& record, std::size_t firstValue);
  void CheckReferences() const;

  Graph graph;  // first: the cursor reads the bytes it keeps
  ByteCursor cursor;
  // Values of the records being read, innermost last; a finished record moves its run to the graph.
  std::vector<Value> pending;
  // Few per stream, so searched in order.
  std::vector<std::pair<std::int32_t, std::string_view>> libraries;
  std::vector<std::pair<std::int32_t, const ClassInfo*>> classesById;
  std::size_t recordCount = 0;
  std::size_t valueCount = 0;
};

}  // namespace engine::nrbf
