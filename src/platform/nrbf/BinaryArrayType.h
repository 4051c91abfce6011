/*
 * Numbers the array shapes in one byte and tells which carry lower bounds: the offset shapes, each
 * its plain shape's value plus 3.
 */
#pragma once

#include <cstdint>

namespace engine::nrbf {

// Shape of an array record.
enum class BinaryArrayType : std::uint8_t {
  SINGLE = 0,
  JAGGED = 1,
  RECTANGULAR = 2,
  SINGLE_OFFSET = 3,
  JAGGED_OFFSET = 4,
  RECTANGULAR_OFFSET = 5,
};

constexpr bool HasLowerBounds(BinaryArrayType type) {
  return type == BinaryArrayType::SINGLE_OFFSET || type == BinaryArrayType::JAGGED_OFFSET ||
         type == BinaryArrayType::RECTANGULAR_OFFSET;
}

}  // namespace engine::nrbf
