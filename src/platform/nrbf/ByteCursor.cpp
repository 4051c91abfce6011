#include "platform/nrbf/ByteCursor.h"

#include <stdexcept>

namespace engine::nrbf {

void ByteCursor::Underrun() { throw std::runtime_error("unexpected end of stream"); }

std::string_view ByteCursor::LengthPrefixedString() {
  std::uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    std::uint8_t byte = U8();
    // The fifth byte may hold only the top three bits, so the prefix ends there.
    if (shift == 28 && byte > 0x07) throw std::runtime_error("string length over 2^31 - 1");
    length |= std::uint32_t{byte & 0x7Fu} << shift;
    if ((byte & 0x80) == 0) break;
  }
  if (length > Remaining()) throw std::runtime_error("string longer than the rest of the stream");
  std::string_view text(reinterpret_cast<const char*>(bytes.data() + offset), length);
  offset += length;
  return text;
}

}  // namespace engine::nrbf
