/*
 * Reads an argument list through one cursor shared by Next and Value. Next takes an option's name
 * and Value the argument after it, so a value left unread would be taken for the next option.
 * Numbers must use up their whole text, and a failure throws an Error naming the option or key
 * concerned.
 */
#include "platform/backend/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

std::string Shortest(float number) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(number));
  return text;
}

}  // namespace

std::optional<std::string_view> CommandLine::Next() {
  if (next_ >= args_.size()) return std::nullopt;
  // A view into the caller's characters, which must outlive this object.
  option_ = args_[next_++];
  if (!seen_.insert(option_).second) throw Error(std::string(option_) + " is given twice");
  return option_;
}

std::string_view CommandLine::Value() {
  if (next_ >= args_.size()) throw Error(std::string(option_) + " lacks its value");
  return args_[next_++];
}

float CommandLine::Decimal(float above, float max) {
  const std::string text(Value());
  char* end = nullptr;
  // strtof would skip leading white space, so such text, like empty text, becomes NAN here. The
  // NAN test below then short-circuits before the null end is compared.
  const float value = text.empty() || std::isspace(static_cast<unsigned char>(text.front())) ? NAN : std::strtof(text.c_str(), &end);
  if (std::isnan(value) || end != text.c_str() + text.size()) {
    throw Error(std::string(option_) + ": \"" + text + "\" is not a number");
  }
  // The lower bound is exclusive and the upper inclusive: for 0 and 4, 0 is refused and 4
  // accepted.
  if (!(value > above && value <= max)) {
    throw Error(std::string(option_) + " takes a number above " + Shortest(above) + ", at most " +
                Shortest(max));
  }
  return value;
}

std::uint64_t CommandLine::WholeNumber(std::string_view what, std::string_view text, std::uint64_t min,
                                       std::uint64_t max) {
  const std::string range = std::string(what) + " takes " + std::to_string(min) + " to " + std::to_string(max);
  // A minus sign before a number that cannot be negative is out of range, not a typo.
  if (!text.empty() && text.front() == '-') throw Error(range);
  std::uint64_t value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits too large for 64 bits are still a number, so they get the range message.
  if (problem == std::errc::result_out_of_range) throw Error(range);
  if (problem != std::errc{} || end != text.data() + text.size()) {
    throw Error(std::string(what) + ": \"" + std::string(text) + "\" is not a whole number");
  }
  if (value < min || value > max) throw Error(range);
  return value;
}

}  // namespace engine
