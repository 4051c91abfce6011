#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/nrbf/ByteSink.h"
#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/MemberType.h"
#include "platform/nrbf/Record.h"
#include "platform/nrbf/RecordType.h"
#include "platform/nrbf/Value.h"

namespace engine::nrbf {

// Encodes a graph as the platform's object serializer does: objects breadth-first from the root,
// each first seen object given the next id, strings inline on first sight and referenced after,
// boxed values inline, class metadata once per class, libraries just before their first use.
// Record ids in the graph are only handles; the stream gets ids of its own. What it writes stays
// within the reader's record, value and nesting limits.
class Writer {
 public:
  // Throws std::invalid_argument for a graph that cannot be written (a missing record, a value
  // that does not fit its declared type, more than the reader's limits allow).
  static std::vector<std::uint8_t> Write(const Graph& graph);

 private:
  explicit Writer(const Graph& graph) : graph(graph), ids(graph.Records().size(), 0) {}

  struct Id {
    std::int32_t id;
    bool isNew;
  };

  void WriteStream();
  Id IdOf(std::size_t position);
  void WriteObject(const Record& record, std::int32_t id, std::size_t depth);
  void WriteClass(const Record& record, std::int32_t id, std::size_t depth);
  void WriteArray(const Record& record, std::int32_t id, std::size_t depth);
  void DefineLibrary(std::string_view name);
  std::int32_t LibraryId(std::string_view name) const;
  void WriteTypeInfo(const MemberType& type);
  void WriteValue(const MemberType& declared, const Value& value, std::size_t depth);
  void WriteReference(std::int32_t handle, std::size_t depth);
  void WritePrimitive(const Value& value);
  void WriteNulls(std::size_t count);
  void CountRecord();
  void CountValues(std::size_t count);
  std::size_t PositionOf(std::int32_t handle) const;

  void Put(RecordType type) { out.U8(static_cast<std::uint8_t>(type)); }
  void U8(std::uint8_t value) { out.U8(value); }
  void I32(std::int32_t value) { out.Fixed(static_cast<std::uint32_t>(value), 4); }
  void String(std::string_view text);

  const Graph& graph;
  ByteSink out;
  std::int32_t nextId = 1;
  std::size_t recordCount = 0;
  std::size_t valueCount = 0;
  std::optional<std::size_t> previous;  // the serializer answers a repeated lookup without counting
  std::vector<std::int32_t> ids;        // stream id by record position; 0 until given one
  std::vector<std::size_t> queue;       // positions of records referenced but not yet written
  std::size_t queueHead = 0;
  // Few per stream, so searched in order.
  std::vector<std::pair<const ClassInfo*, std::int32_t>> metadataIds;
  std::vector<std::pair<std::string_view, std::int32_t>> libraryIds;
};

}  // namespace engine::nrbf
