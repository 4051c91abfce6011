#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day without a time zone, as a count of 100-nanosecond ticks since
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar. The default value is MinValue.
class DateTime {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10000000;
  static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86400;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t MAX_TICKS = 3155378975999999999;

  constexpr DateTime() = default;

  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }

  // Empty when ticks lie outside [0, MAX_TICKS].
  static std::optional<DateTime> FromTicks(std::int64_t ticks);

  // Empty unless year 1..9999, a real month and day, hour 0..23, minute and second 0..59.
  static std::optional<DateTime> FromFields(int year, int month, int day, int hour, int minute, int second);

  // The device's wall-clock time in its own time zone, and the same instant in UTC.
  static DateTime Now();
  static DateTime UtcNow();

  // Exactly "yyyy-MM-dd HH:mm:ss" with ASCII digits and nothing before or after; empty if any field
  // is out of range (month 13, 30 February, hour 24, …). The result is a wall-clock time: no zone
  // conversion is applied.
  static std::optional<DateTime> ParseExact(std::string_view text);

  std::int64_t Ticks() const { return ticks; }

  // Adds seconds rounded to whole milliseconds, halves away from zero. A result beyond the range
  // is clamped to MinValue or MaxValue; NaN leaves the value unchanged.
  DateTime AddSeconds(double seconds) const;

  // This time minus an earlier one, in seconds (negative when `earlier` is later).
  double SecondsSince(DateTime earlier) const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // "yyyy-MM-dd HH:mm:ss"; fractions of a second are not shown.
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks) {}

  std::int64_t ticks = 0;
};

}  // namespace engine
