#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Finds date and time shapes in a longer text, such as a server's answer, so that the pieces can be
// joined and read with DateTime::ParseExact. Only the shape is checked (ASCII digits), not the values.
class DateTimeScan {
 public:
  // "dddd-dd-dd" at the very start of text.
  static std::optional<std::string_view> LeadingDate(std::string_view text);

  // The first "dd:dd:dd" anywhere in text, the leftmost start that fits.
  static std::optional<std::string_view> FirstTime(std::string_view text);
};

}  // namespace engine
