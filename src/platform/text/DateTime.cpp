/*
 * Converts between calendar fields, text and a single count of 100-nanosecond ticks, which is all
 * a DateTime stores. Fields go in through TicksOf and DaysFromCivil, and come back out through
 * CivilFromDays for the date and plain remainders for the time of day. Text follows the same road:
 * ParseExact cuts out numbers and leaves their ranges to FromFields, and ToString writes a form
 * that ParseExact reads back, less the fraction of a second. TicksOf and DaysFromCivil check
 * nothing, so fields must be valid before they get there.
 */
#include "platform/text/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t TICKS_PER_MILLISECOND = 10000;
// One millisecond more than the whole range holds, so a shift of this size leaves the range from
// any starting value.
constexpr std::int64_t MAX_MILLISECONDS = DateTime::MAX_TICKS / TICKS_PER_MILLISECOND + 1;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UNIX_EPOCH_DAYS = 719162;

struct CivilDate {
  int year;
  int month;
  int day;
};

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1..12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// Days since 0001-01-01 of a valid date; counts 400-year eras of 146097 days from 1 March.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February count as months of the previous year, which puts the leap day at the very
  // end of a year and keeps it out of the month arithmetic.
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;  // y >= 0 for years 1..9999
  const int yearOfEra = y - era * 400;
  // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for
  // April, 61 for May.
  const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Day 0 of era 0 is 0000-03-01, 306 days before 0001-01-01.
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

CivilDate CivilFromDays(std::int64_t days) {
  // Undoes DaysFromCivil. Days are never negative here, so the truncating divisions below act as
  // floors.
  const std::int64_t shifted = days + 306;
  const std::int64_t era = shifted / 146097;
  const int dayOfEra = static_cast<int>(shifted - era * 146097);
  // Takes out the leap days before dividing by 365. The last term matters only on the final day of
  // an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Inverts the month formula: day 306 gives 1532 / 153 = 10, which is January, and the next line
  // makes it day 1.
  const int monthIndex = (5 * dayOfYear + 2) / 153;  // 0 = March
  const int day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  const int month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const int year = static_cast<int>(era * 400) + yearOfEra + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, month, day) * DateTime::TICKS_PER_DAY +
         (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * DateTime::TICKS_PER_SECOND;
}

// The value of `count` ASCII digits at text[from], or -1 when one of them is not a digit.
int ReadNumber(std::string_view text, std::size_t from, std::size_t count) {
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    // The caller guarantees that the range lies inside text; only the characters are tested here.
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

void WriteNumber(std::string& text, int value, int digits) {
  // Any width other than 4 writes two digits, with leading zeros: 7 becomes "07".
  for (int divisor = digits == 4 ? 1000 : 10; divisor > 0; divisor /= 10) {
    text.push_back(static_cast<char>('0' + value / divisor % 10));
  }
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > MAX_TICKS) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before DaysInMonth runs, and short-circuiting keeps a bad month away from
  // its table.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  return DateTime(TicksOf(year, month, day, hour, minute, second));
}

DateTime DateTime::UtcNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(sinceEpoch);
  return DateTime(UNIX_EPOCH_DAYS * TICKS_PER_DAY + ticks.count());
}

DateTime DateTime::Now() {
  const DateTime utc = UtcNow();
  // localtime_r works in whole seconds, so the fraction is split off here and added back to the
  // local result.
  const std::int64_t sinceEpoch = utc.ticks - UNIX_EPOCH_DAYS * TICKS_PER_DAY;
  std::int64_t seconds = sinceEpoch / TICKS_PER_SECOND;
  std::int64_t fraction = sinceEpoch % TICKS_PER_SECOND;
  // Before 1970 the remainder is negative. Borrowing a second keeps the fraction in range: -1 tick
  // becomes second -1 and fraction 9999999.
  if (fraction < 0) {
    --seconds;
    fraction += TICKS_PER_SECOND;
  }
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return utc;
  // A leap second (tm_sec 60) reads as the last second of its minute.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  return DateTime(TicksOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second) +
                  fraction);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text) {
  // The length is tested first, so the fixed positions read afterwards all exist.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const int year = ReadNumber(text, 0, 4);
  const int month = ReadNumber(text, 5, 2);
  const int day = ReadNumber(text, 8, 2);
  const int hour = ReadNumber(text, 11, 2);
  const int minute = ReadNumber(text, 14, 2);
  const int second = ReadNumber(text, 17, 2);
  return FromFields(year, month, day, hour, minute, second);  // a -1 field fails the range checks
}

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN would slip through both comparisons below and reach the integer cast, which is undefined
  // for it.
  if (std::isnan(seconds)) return *this;
  // Whole milliseconds, the half added before truncating toward zero.
  const double milliseconds = std::trunc(seconds * 1000 + (seconds >= 0 ? 0.5 : -0.5));
  // Clamping happens while the value is still a double, because casting one too large for the
  // integer is undefined. Infinities end here too.
  if (milliseconds >= static_cast<double>(MAX_MILLISECONDS)) return MaxValue();
  if (milliseconds <= -static_cast<double>(MAX_MILLISECONDS)) return MinValue();
  // Both terms are below 3.2e18 in size, so the sum fits in 64 bits.
  const std::int64_t result = ticks + static_cast<std::int64_t>(milliseconds) * TICKS_PER_MILLISECOND;
  if (result < 0) return MinValue();
  if (result > MAX_TICKS) return MaxValue();
  return DateTime(result);
}

// Subtracts as integers first, so close times do not lose their difference to double rounding.
double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / TICKS_PER_SECOND;
}

int DateTime::Year() const { return CivilFromDays(ticks / TICKS_PER_DAY).year; }
int DateTime::Month() const { return CivilFromDays(ticks / TICKS_PER_DAY).month; }
int DateTime::Day() const { return CivilFromDays(ticks / TICKS_PER_DAY).day; }
int DateTime::Hour() const { return static_cast<int>(ticks % TICKS_PER_DAY / (3600 * TICKS_PER_SECOND)); }
// A day is a whole number of hours, so the remainder can be taken from the full count without
// removing the date first.
int DateTime::Minute() const { return static_cast<int>(ticks % (3600 * TICKS_PER_SECOND) / (60 * TICKS_PER_SECOND)); }
int DateTime::Second() const { return static_cast<int>(ticks % (60 * TICKS_PER_SECOND) / TICKS_PER_SECOND); }

std::string DateTime::ToString() const {
  // Decoded once for all three fields, where Year(), Month() and Day() would each repeat the work.
  const CivilDate date = CivilFromDays(ticks / TICKS_PER_DAY);
  std::string text;
  text.reserve(19);
  WriteNumber(text, date.year, 4);
  text.push_back('-');
  WriteNumber(text, date.month, 2);
  text.push_back('-');
  WriteNumber(text, date.day, 2);
  text.push_back(' ');
  WriteNumber(text, Hour(), 2);
  text.push_back(':');
  WriteNumber(text, Minute(), 2);
  text.push_back(':');
  WriteNumber(text, Second(), 2);
  return text;
}

}  // namespace engine
