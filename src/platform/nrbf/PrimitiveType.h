#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::nrbf {

// Primitive type codes of the stream format.
enum class PrimitiveType : std::uint8_t {
  BOOLEAN = 1,
  BYTE = 2,
  CHAR = 3,
  DECIMAL = 5,
  DOUBLE = 6,
  INT16 = 7,
  INT32 = 8,
  INT64 = 9,
  SBYTE = 10,
  SINGLE = 11,
  TIMESPAN = 12,
  DATETIME = 13,
  UINT16 = 14,
  UINT32 = 15,
  UINT64 = 16,
  NULL_TYPE = 17,
  STRING = 18,
};

// Bytes of a fixed-size primitive value; 0 for CHAR and DECIMAL, whose size varies, and for codes
// that never carry a primitive value (NULL_TYPE, STRING, unassigned codes).
constexpr std::size_t FixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::BOOLEAN:
    case PrimitiveType::BYTE:
    case PrimitiveType::SBYTE:
      return 1;
    case PrimitiveType::INT16:
    case PrimitiveType::UINT16:
      return 2;
    case PrimitiveType::INT32:
    case PrimitiveType::UINT32:
    case PrimitiveType::SINGLE:
      return 4;
    case PrimitiveType::DOUBLE:
    case PrimitiveType::INT64:
    case PrimitiveType::UINT64:
    case PrimitiveType::TIMESPAN:
    case PrimitiveType::DATETIME:
      return 8;
    default:
      return 0;
  }
}

// Whether a code names a type that a primitive value can have.
constexpr bool IsValueType(PrimitiveType type) {
  return FixedSize(type) > 0 || type == PrimitiveType::CHAR || type == PrimitiveType::DECIMAL;
}

// Bytes of the UTF-8 sequence that starts with `lead`, the size of a CHAR value; 0 if none does.
constexpr std::size_t Utf8Length(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace engine::nrbf
