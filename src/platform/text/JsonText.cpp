#include "platform/text/JsonText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <rapidjson/error/en.h>

namespace engine {
namespace {

// The UTF-8 sequence that starts at `at`: its length and whether it is whole. A broken one ends at
// the first byte that cannot continue it (that byte starts the next), or at the end of the text.
struct Sequence {
  std::size_t length;
  bool whole;
};

Sequence NextSequence(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {1, true};
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : low;   // no overlong forms
    high = lead == 0xED ? 0x9F : high;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : low;
    high = lead == 0xF4 ? 0x8F : high;  // nothing past U+10FFFF
  } else {
    return {1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    const std::size_t next = at + i;
    if (next >= text.size() || static_cast<unsigned char>(text[next]) < low ||
        static_cast<unsigned char>(text[next]) > high) {
      return {i, false};
    }
    low = 0x80;
    high = 0xBF;
  }
  return {length, true};
}

float ReadBack(const char* text, float) { return std::strtof(text, nullptr); }
double ReadBack(const char* text, double) { return std::strtod(text, nullptr); }

// Digits d1 d2 … dk and n, for 0.d1 d2 … dk × 10^n, laid out as a fraction when n lies in
// (-4, digits10] and as d1.d2 … e±XX otherwise.
template <class Float>
std::string Shortest(Float value) {
  if (!std::isfinite(value)) return "null";
  char printed[40];
  for (int precision = 1; precision <= std::numeric_limits<Float>::max_digits10; ++precision) {
    std::snprintf(printed, sizeof printed, "%.*e", precision - 1, static_cast<double>(value));
    if (ReadBack(printed, value) == value) break;
  }
  std::string text = std::signbit(value) ? "-" : "";
  std::string digits;
  const char* at = printed;
  for (; *at != 'e'; ++at) {
    if (*at >= '0' && *at <= '9') digits += *at;
  }
  const int k = static_cast<int>(digits.size());
  const int n = std::atoi(at + 1) + 1;
  constexpr int MAX_POINT = std::numeric_limits<Float>::digits10;
  if (k <= n && n <= MAX_POINT) return text + digits + std::string(static_cast<std::size_t>(n - k), '0') + ".0";
  if (0 < n && n <= MAX_POINT) return text + digits.insert(static_cast<std::size_t>(n), ".");
  if (-4 < n && n <= 0) return text + "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
  if (k > 1) digits.insert(1, ".");
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", n - 1 < 0 ? '-' : '+', std::abs(n - 1));
  return text + digits + exponent;
}

// The member `key` of `object` when `holds` says it is of the right kind.
const rapidjson::Value& MemberOf(const rapidjson::Value& object, std::string_view key, std::string_view kind,
                                bool (rapidjson::Value::*holds)() const) {
  const rapidjson::Value* found = JsonText::Find(object, key);
  if (!found) throw std::runtime_error("\"" + std::string(key) + "\" is missing");
  if (!(found->*holds)()) throw std::runtime_error("\"" + std::string(key) + "\" is not " + std::string(kind));
  return *found;
}

}  // namespace

const rapidjson::Value& JsonText::ObjectMember(const rapidjson::Value& object, std::string_view key) {
  return MemberOf(object, key, "an object", &rapidjson::Value::IsObject);
}

const rapidjson::Value& JsonText::ArrayMember(const rapidjson::Value& object, std::string_view key) {
  return MemberOf(object, key, "an array", &rapidjson::Value::IsArray);
}

std::string JsonText::TextMember(const rapidjson::Value& object, std::string_view key) {
  return std::string(View(MemberOf(object, key, "a string", &rapidjson::Value::IsString)));
}

std::int32_t JsonText::IntMember(const rapidjson::Value& object, std::string_view key) {
  return MemberOf(object, key, "a 32-bit integer", &rapidjson::Value::IsInt).GetInt();
}

double JsonText::NumberMember(const rapidjson::Value& object, std::string_view key) {
  return MemberOf(object, key, "a number", &rapidjson::Value::IsNumber).GetDouble();
}

std::string JsonText::ErrorText(const rapidjson::ParseResult& result) {
  return "parse error at byte " + std::to_string(result.Offset()) + ": " + rapidjson::GetParseError_En(result.Code());
}

bool JsonText::IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Sequence sequence = NextSequence(text, at);
    if (!sequence.whole) return false;
    at += sequence.length;
  }
  return true;
}

std::string JsonText::Quoted(std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string quoted = "\"";
  quoted.reserve(text.size() + 2);
  for (std::size_t at = 0; at < text.size();) {
    const Sequence sequence = NextSequence(text, at);
    const char c = text[at];
    if (!sequence.whole) {
      quoted += "\xEF\xBF\xBD";
    } else if (sequence.length > 1) {
      quoted.append(text, at, sequence.length);
    } else if (c == '"' || c == '\\') {
      quoted += {'\\', c};
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      quoted += c;
    } else {
      static constexpr std::string_view SHORT = "\bb\ff\nn\rr\tt";  // each control and its letter
      const std::size_t found = SHORT.find(c);
      if (found != std::string_view::npos) {
        quoted += {'\\', SHORT[found + 1]};
      } else {
        quoted += {'\\', 'u', '0', '0', HEX[(c >> 4) & 15], HEX[c & 15]};
      }
    }
    at += sequence.length;
  }
  return quoted + "\"";
}

std::string JsonText::Number(double value) { return Shortest(value); }
std::string JsonText::Number(float value) { return Shortest(value); }

const rapidjson::Value* JsonText::Find(const rapidjson::Value& object, std::string_view key) {
  if (!object.IsObject()) return nullptr;
  // The last of repeated names holds, as a map filled from the file would have it.
  for (auto member = object.MemberEnd(); member != object.MemberBegin();) {
    --member;
    if (View(member->name) == key) return &member->value;
  }
  return nullptr;
}

}  // namespace engine
