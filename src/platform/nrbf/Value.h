#pragma once

#include <bit>
#include <cstdint>

#include "platform/nrbf/PrimitiveType.h"

namespace engine::nrbf {

// A member value or an array element: nothing, a primitive, or a reference to a record of the graph.
struct Value {
  enum class Kind : std::uint8_t { NULL_VALUE, PRIMITIVE, REFERENCE };

  Kind kind = Kind::NULL_VALUE;
  PrimitiveType type = PrimitiveType::NULL_TYPE;  // PRIMITIVE
  std::int32_t referenceId = 0;                   // REFERENCE
  // PRIMITIVE: a fixed-size value's bytes, little-endian; a CHAR's UTF-8 bytes, the first lowest;
  // a DECIMAL's position in its graph's Decimals().
  std::uint64_t bits = 0;

  static Value Null() { return {}; }
  static Value Int32(std::int32_t v) { return Primitive(PrimitiveType::INT32, static_cast<std::uint32_t>(v)); }
  static Value Boolean(bool v) { return Primitive(PrimitiveType::BOOLEAN, v ? 1 : 0); }
  static Value Single(float v) { return Primitive(PrimitiveType::SINGLE, std::bit_cast<std::uint32_t>(v)); }
  static Value Primitive(PrimitiveType type, std::uint64_t bits) {
    Value value;
    value.kind = Kind::PRIMITIVE;
    value.type = type;
    value.bits = bits;
    return value;
  }
  static Value Reference(std::int32_t id) {
    Value value;
    value.kind = Kind::REFERENCE;
    value.referenceId = id;
    return value;
  }

  bool Is(PrimitiveType primitive) const { return kind == Kind::PRIMITIVE && type == primitive; }
  std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  float AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
  bool AsBoolean() const { return bits != 0; }

  bool operator==(const Value&) const = default;
};

}  // namespace engine::nrbf
