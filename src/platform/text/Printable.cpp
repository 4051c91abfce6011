/*
 * Decodes its input one UTF-8 sequence at a time. Printable has Sequence read the front of what is
 * left, then either copies those bytes unchanged, passes the code point to AppendEscape when
 * NeedsEscape picks it, or writes one byte as hex when nothing decodes. Every pass removes at
 * least one byte, so the loop ends.
 */
#include "platform/text/Printable.h"

#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

// The length of the valid UTF-8 sequence at the start of `bytes` (no overlong forms, no surrogates,
// nothing past U+10FFFF) and its code point; 0 when it is not one.
std::size_t Sequence(std::string_view bytes, std::uint32_t& code) {
  // Reads the first byte unchecked, so `bytes` must not be empty; the loop in Printable guarantees
  // that.
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  std::uint32_t minimum = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the 0 below, as do
  // stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below the minimum 0x800,
  // and F4 90 80 80 to 0x110000.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool NeedsEscape(std::uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E || code == 0x200F ||
         (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

void AppendEscape(std::uint32_t code, std::string& out) {
  if (code == '\n') {
    out += "\\n";
  } else if (code == '\t') {
    out += "\\t";
  } else if (code == '\r') {
    out += "\\r";
  } else {
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, "\\u{%x}", static_cast<unsigned>(code));
    out += escaped;
  }
}

}  // namespace

std::string Printable(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    std::uint32_t code = 0;
    const std::size_t length = Sequence(bytes, code);
    if (length == 0) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(bytes[0])));
      out += escaped;
      // Dropping just one byte lets decoding resume at the next: E2 41 gives "\xe2" and then "A".
      bytes.remove_prefix(1);
      continue;
    }
    if (NeedsEscape(code)) {
      AppendEscape(code, out);
    } else {
      out.append(bytes.substr(0, length));
    }
    bytes.remove_prefix(length);
  }
  return out;
}

}  // namespace engine
