#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace engine::nrbf {

// Reads little-endian values from a byte range; throws std::runtime_error rather than read past its end.
// Texts are views into the range.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

  std::size_t Offset() const { return offset; }
  std::size_t Remaining() const { return bytes.size() - offset; }

  std::uint8_t U8() {
    Need(1);
    return bytes[offset++];
  }
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed(4))); }
  // 0 to 8 bytes.
  std::uint64_t Fixed(std::size_t size) {
    Need(size);
    std::uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, bytes.data() + offset, size);
    } else {
      for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes[offset + i]} << (8 * i);
    }
    offset += size;
    return value;
  }
  // A string with a 7-bit-encoded length prefix (at most five bytes, at most 2^31 - 1).
  std::string_view LengthPrefixedString();

 private:
  void Need(std::size_t size) const {
    if (size > Remaining()) Underrun();
  }
  [[noreturn]] static void Underrun();

  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
};

}  // namespace engine::nrbf
