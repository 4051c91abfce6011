#pragma once

#include <cstddef>

namespace engine::nrbf {

// Hard bounds the reader enforces on top of what the remaining bytes allow. A save is a few
// kilobytes with a few dozen records; these leave ample room and keep hostile input cheap.
struct Limits {
  static constexpr std::size_t MAX_INPUT_BYTES = 1 << 20;
  static constexpr std::size_t MAX_RECORDS = 8192;
  static constexpr std::size_t MAX_VALUES = 1 << 16;  // member values and array elements together
  static constexpr std::size_t MAX_MEMBERS = 256;     // per class
  static constexpr std::size_t MAX_RANK = 32;
  static constexpr std::size_t MAX_DEPTH = 32;  // records nested inside member values
};

}  // namespace engine::nrbf
