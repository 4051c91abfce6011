#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::nrbf {

// Appends little-endian values to a growing byte buffer.
class ByteSink {
 public:
  void Reserve(std::size_t size) {
    if (bytes.size() < size) bytes.resize(size);
  }
  void U8(std::uint8_t value) {
    Ensure(1);
    bytes[used++] = value;
  }
  // The low `size` bytes of value, 0 to 8.
  void Fixed(std::uint64_t value, std::size_t size) {
    Ensure(8);
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(bytes.data() + used, &value, 8);
    } else {
      for (std::size_t i = 0; i < 8; ++i) bytes[used + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    used += size;
  }
  void Text(std::string_view text) {
    Ensure(text.size());
    std::memcpy(bytes.data() + used, text.data(), text.size());
    used += text.size();
  }
  std::vector<std::uint8_t> Take() {
    bytes.resize(used);
    return std::move(bytes);
  }

 private:
  void Ensure(std::size_t size) {
    if (bytes.size() - used < size) bytes.resize(std::max(2 * bytes.size(), used + size));
  }

  std::vector<std::uint8_t> bytes;  // all of it allocated; the first `used` bytes written
  std::size_t used = 0;
};

}  // namespace engine::nrbf
