#pragma once

#include <string_view>

#include "platform/nrbf/BinaryType.h"
#include "platform/nrbf/PrimitiveType.h"

namespace engine::nrbf {

// The declared type of a class member or of an array's elements. Texts are views into storage
// that outlives the graph using them (the graph's own, for a graph the reader returns).
struct MemberType {
  BinaryType binaryType = BinaryType::OBJECT;
  PrimitiveType primitiveType = PrimitiveType::NULL_TYPE;  // PRIMITIVE and PRIMITIVE_ARRAY
  std::string_view className;                              // SYSTEM_CLASS and CLASS
  std::string_view library;                                // CLASS: the library defining it

  static constexpr MemberType Primitive(PrimitiveType type) { return {BinaryType::PRIMITIVE, type, {}, {}}; }
  static constexpr MemberType String() { return {BinaryType::STRING, PrimitiveType::NULL_TYPE, {}, {}}; }
  static constexpr MemberType SystemClass(std::string_view name) {
    return {BinaryType::SYSTEM_CLASS, PrimitiveType::NULL_TYPE, name, {}};
  }
  static constexpr MemberType Class(std::string_view name, std::string_view library) {
    return {BinaryType::CLASS, PrimitiveType::NULL_TYPE, name, library};
  }

  bool operator==(const MemberType&) const = default;
};

}  // namespace engine::nrbf
