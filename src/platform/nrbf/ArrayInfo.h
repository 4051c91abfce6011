#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/nrbf/BinaryArrayType.h"
#include "platform/nrbf/MemberType.h"

namespace engine::nrbf {

// The shape and element type of an array record.
struct ArrayInfo {
  BinaryArrayType arrayType = BinaryArrayType::SINGLE;
  std::vector<std::int32_t> lengths;      // one per dimension
  std::vector<std::int32_t> lowerBounds;  // offset shapes only
  MemberType elementType;

  // Elements in all, or 0 for a malformed shape (no dimension, a negative length).
  std::size_t ElementCount() const {
    std::size_t count = lengths.empty() ? 0 : 1;
    for (std::int32_t length : lengths) count = length < 0 ? 0 : count * static_cast<std::size_t>(length);
    return count;
  }
};

}  // namespace engine::nrbf
