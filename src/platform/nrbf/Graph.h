#pragma once

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/nrbf/ArrayInfo.h"
#include "platform/nrbf/ClassInfo.h"
#include "platform/nrbf/Record.h"
#include "platform/nrbf/Value.h"

namespace engine::nrbf {

// The objects of one stream, found by id, with all their values in one array. A graph can keep the
// class and array information its records point at. The reader's graphs keep all of it, and the
// stream's bytes, which their texts are views into; moving a graph keeps all of that in place.
// Every reference in a graph the reader returns resolves.
class Graph {
 public:
  std::int32_t rootId = 0;

  Graph() = default;
  Graph(Graph&&) = default;
  Graph& operator=(Graph&&) = default;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  void Reserve(std::size_t recordCount, std::size_t valueCount);
  // Adds a record under its id, with a copy of its values; false (and nothing added) when the id is taken.
  bool Add(const Record& record, std::span<const Value> values = {});
  bool Add(const Record& record, std::initializer_list<Value> values) {
    return Add(record, std::span<const Value>(values.begin(), values.size()));
  }
  const Record* Find(std::int32_t id) const;
  // The record's position in Records().
  std::optional<std::size_t> PositionOf(std::int32_t id) const;
  const std::vector<Record>& Records() const { return records; }
  std::span<const Value> Values(const Record& record) const {
    return std::span<const Value>(values).subspan(record.firstValue, record.valueCount);
  }

  const ClassInfo* Keep(ClassInfo info) { return &classes.emplace_front(std::move(info)); }
  const ArrayInfo* Keep(ArrayInfo info) { return &arrays.emplace_front(std::move(info)); }
  // Takes a copy of bytes to hold the texts of what is read from them.
  std::span<const std::uint8_t> KeepBytes(std::span<const std::uint8_t> source) {
    bytes.assign(source.begin(), source.end());
    return bytes;
  }

  // The text of a DECIMAL value, held here so that a value stays small (a view, as every text of a
  // graph is). Returns its position.
  std::uint64_t AddDecimal(std::string_view text) {
    decimals.push_back(text);
    return decimals.size() - 1;
  }
  const std::vector<std::string_view>& Decimals() const { return decimals; }

 private:
  std::size_t Slot(std::int32_t id) const;
  void Rehash(std::size_t size);

  std::vector<Record> records;
  std::vector<Value> values;
  std::vector<std::uint32_t> slots;  // open addressing by id: position + 1, or 0 for a free slot
  int shift = 0;
  std::vector<std::string_view> decimals;
  std::vector<std::uint8_t> bytes;
  std::forward_list<ClassInfo> classes;
  std::forward_list<ArrayInfo> arrays;
};

}  // namespace engine::nrbf
