/*
 * Checks two scanners that pick a date and a time out of loose text, and then their use together
 * on server answers. The scanners judge shape alone, so impossible values pass them and are turned
 * down only by the exact parser that receives the joined result. The date has to open the text,
 * while the time may stand anywhere.
 */
#include "platform/text/DateTimeScan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text/DateTime.h"

namespace engine {
namespace {

TEST(DateTimeScan, LeadingDateMustStartTheText) {
  struct Case {
    const char* text;
    const char* date;  // nullptr: none
  };
  const Case cases[] = {
      {"2020-05-01 12:34:56", "2020-05-01"}, {"2020-05-01", "2020-05-01"},
      {"2020-05-01T12:34:56+02:00", "2020-05-01"}, {"9999-99-99", "9999-99-99"},  // shape only
      {" 2020-05-01", nullptr}, {"Date: 2020-05-01", nullptr}, {"2020-5-01", nullptr},
      {"2020/05/01", nullptr}, {"2020-05-0", nullptr}, {"", nullptr}, {"<html>", nullptr},
  };
  for (const Case& c : cases) {
    // The result is a view into the scanned text, which must outlive it; here the text is a
    // literal.
    const std::optional<std::string_view> date = DateTimeScan::LeadingDate(c.text);
    if (c.date == nullptr) {
      EXPECT_FALSE(date.has_value()) << c.text;
    } else {
      ASSERT_TRUE(date.has_value()) << c.text;
      EXPECT_EQ(*date, c.date);
    }
  }
}

TEST(DateTimeScan, FirstTimeIsTheLeftmostMatch) {
  struct Case {
    const char* text;
    const char* time;
  };
  // In "123:45:67:89" a match cannot begin at the 1, because the third character is not a colon.
  // It begins one place later and gives 23:45:67, although 67 is no valid second.
  const Case cases[] = {
      {"2020-05-01 12:34:56", "12:34:56"}, {"12:34:56", "12:34:56"}, {"at 01:02:03 and 04:05:06", "01:02:03"},
      {"123:45:67:89", "23:45:67"}, {"2020-05-01T12:34:56.789Z", "12:34:56"}, {"12:34:5", nullptr},
      {"12:34", nullptr}, {"1:02:03", nullptr}, {"", nullptr}, {"12-34-56", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string_view> time = DateTimeScan::FirstTime(c.text);
    if (c.time == nullptr) {
      EXPECT_FALSE(time.has_value()) << c.text;
    } else {
      ASSERT_TRUE(time.has_value()) << c.text;
      EXPECT_EQ(*time, c.time);
    }
  }
}

// A server answer read the way the game reads it: the leading date and the first time, joined by a
// space and parsed exactly.
std::optional<DateTime> ReadAnswer(std::string_view body) {
  const std::optional<std::string_view> date = DateTimeScan::LeadingDate(body);
  const std::optional<std::string_view> time = DateTimeScan::FirstTime(body);
  // Both parts are required; a body with only one of them is unusable and never reaches the
  // parser.
  if (!date || !time) return std::nullopt;
  return DateTime::ParseExact(std::string(*date) + " " + std::string(*time));
}

TEST(DateTimeScan, ServerAnswersParseIntoDateTimes) {
  struct Case {
    const char* body;
    const char* parsed;  // nullptr: not usable
  };
  // A UTC offset is dropped without being applied: 12:34:56+02:00 stays 12:34:56. The HTML error
  // page holds a complete date and time but fails because the date does not open it.
  const Case cases[] = {
      {"2020-05-01 12:34:56", "2020-05-01 12:34:56"},
      {"2020-05-01 12:34:56\n", "2020-05-01 12:34:56"},
      {"2020-05-01T12:34:56+02:00", "2020-05-01 12:34:56"},
      {"2020-05-01<br>server time 23:59:59", "2020-05-01 23:59:59"},
      {"2020-13-01 12:34:56", nullptr},  // right shape, impossible month
      {"2020-05-01 24:00:00", nullptr},
      {"<html>404 Not Found 2020-05-01 12:34:56</html>", nullptr},
      {"2020-05-01", nullptr},
      {"12:34:56", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> parsed = ReadAnswer(c.body);
    if (c.parsed == nullptr) {
      EXPECT_FALSE(parsed.has_value()) << c.body;
    } else {
      ASSERT_TRUE(parsed.has_value()) << c.body;
      EXPECT_EQ(parsed->ToString(), c.parsed);
    }
  }
}

}  // namespace
}  // namespace engine
