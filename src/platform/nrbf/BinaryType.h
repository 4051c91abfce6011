#pragma once

#include <cstdint>

namespace engine::nrbf {

// How a member's or an array element's type is described.
enum class BinaryType : std::uint8_t {
  PRIMITIVE = 0,
  STRING = 1,
  OBJECT = 2,
  SYSTEM_CLASS = 3,
  CLASS = 4,
  OBJECT_ARRAY = 5,
  STRING_ARRAY = 6,
  PRIMITIVE_ARRAY = 7,
};

}  // namespace engine::nrbf
