/*
 * Finds fixed date and time shapes by comparing text with a small pattern at one position or at
 * successive ones. The results are views into the caller's text and live only as long as it does.
 */
#include "platform/text/DateTimeScan.h"

namespace engine {
namespace {

// 'd' stands for an ASCII digit, any other character for itself.
bool FitsAt(std::string_view text, std::size_t at, std::string_view shape) {
  // Needs at <= text.size(), or the unsigned subtraction wraps.
  if (text.size() - at < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const char c = text[at + i];
    if (shape[i] == 'd' ? (c < '0' || c > '9') : c != shape[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> DateTimeScan::LeadingDate(std::string_view text) {
  constexpr std::string_view SHAPE = "dddd-dd-dd";
  if (!FitsAt(text, 0, SHAPE)) return std::nullopt;
  return text.substr(0, SHAPE.size());
}

std::optional<std::string_view> DateTimeScan::FirstTime(std::string_view text) {
  constexpr std::string_view SHAPE = "dd:dd:dd";
  // Adding on the left avoids wrapping when text is shorter than the shape.
  for (std::size_t at = 0; at + SHAPE.size() <= text.size(); ++at) {
    if (FitsAt(text, at, SHAPE)) return text.substr(at, SHAPE.size());
  }
  return std::nullopt;
}

}  // namespace engine
