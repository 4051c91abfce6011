// Server-time answers: whatever the body, scanning and parsing never fail badly, and a parsed
// date-time writes back to the exact text it was read from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/DateTime.h"
#include "platform/text/DateTimeScan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string_view> date = engine::DateTimeScan::LeadingDate(body);
  const std::optional<std::string_view> time = engine::DateTimeScan::FirstTime(body);
  if (!date || !time) return 0;
  const std::string joined = std::string(*date) + " " + std::string(*time);
  const std::optional<engine::DateTime> parsed = engine::DateTime::ParseExact(joined);
  if (parsed && parsed->ToString() != joined) std::abort();
  return 0;
}
