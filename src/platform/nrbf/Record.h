#pragma once

#include <cstdint>
#include <string_view>

#include "platform/nrbf/ArrayInfo.h"
#include "platform/nrbf/ClassInfo.h"

namespace engine::nrbf {

// One object of a stream: a class instance, an array or a string. Its values (one per member of a
// class, or the elements of an array, row by row) are a run of its graph's values. What it points
// at lives in its graph, or (for a graph built to be written) anywhere that outlives the graph.
struct Record {
  enum class Kind : std::uint8_t { CLASS, ARRAY, STRING };

  std::int32_t id = 0;
  Kind kind = Kind::STRING;
  std::uint32_t firstValue = 0;  // set by the graph
  std::uint32_t valueCount = 0;
  const ClassInfo* classInfo = nullptr;  // CLASS: shared by all records of the class
  const ArrayInfo* arrayInfo = nullptr;  // ARRAY
  std::string_view text;                 // STRING: UTF-8 as stored

  static Record Class(std::int32_t id, const ClassInfo* info) { return {id, Kind::CLASS, 0, 0, info, nullptr, {}}; }
  static Record Array(std::int32_t id, const ArrayInfo* info) { return {id, Kind::ARRAY, 0, 0, nullptr, info, {}}; }
  static Record String(std::int32_t id, std::string_view text) {
    return {id, Kind::STRING, 0, 0, nullptr, nullptr, text};
  }
};

}  // namespace engine::nrbf
