/*
 * Checks a calendar type that counts ticks of 100 nanoseconds from the start of year 1 to the end
 * of year 9999. Known dates, and a walk over every day, tie the calendar fields and the tick count
 * to each other in both directions. Other tests cover rounding and clamping when seconds are
 * added, and exact parsing and printing. Factories that can fail return an optional; the tests
 * dereference it directly only for input known to be in range. The clock tests compare two
 * readings taken moments apart, so they allow a few seconds.
 */
#include "platform/text/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace engine {
namespace {

struct KnownDate {
  int year, month, day, hour, minute, second;
  // One day is 864000000000 ticks, so 31 December of year 1, which is 364 days after the start,
  // has 314496000000000.
  std::int64_t ticks;
};

class KnownDates : public testing::TestWithParam<KnownDate> {};

TEST_P(KnownDates, FieldsAndTicksAgree) {
  const KnownDate& d = GetParam();
  const std::optional<DateTime> fromFields = DateTime::FromFields(d.year, d.month, d.day, d.hour, d.minute, d.second);
  ASSERT_TRUE(fromFields.has_value());
  EXPECT_EQ(fromFields->Ticks(), d.ticks);

  const DateTime fromTicks = *DateTime::FromTicks(d.ticks);
  EXPECT_EQ(fromTicks.Year(), d.year);
  EXPECT_EQ(fromTicks.Month(), d.month);
  EXPECT_EQ(fromTicks.Day(), d.day);
  EXPECT_EQ(fromTicks.Hour(), d.hour);
  EXPECT_EQ(fromTicks.Minute(), d.minute);
  EXPECT_EQ(fromTicks.Second(), d.second);
}

// The dates sit where calendar arithmetic tends to slip. The last day of 1600 closes a 400-year
// cycle, where a plain division by the length of a century gives one century too many. The two
// dates in 1900 are exactly one day apart, while 2000 has a 29 February between its neighbours.
// The time in 2038 is 2147483648 seconds after 1970, one more than a signed 32-bit count can hold.
INSTANTIATE_TEST_SUITE_P(Calendar, KnownDates,
                         testing::Values(KnownDate{1, 1, 1, 0, 0, 0, 0},
                                         KnownDate{1, 12, 31, 0, 0, 0, 314496000000000},
                                         KnownDate{1600, 12, 31, 12, 0, 0, 504910800000000000},
                                         KnownDate{1900, 2, 28, 0, 0, 0, 599316192000000000},
                                         KnownDate{1900, 3, 1, 0, 0, 0, 599317056000000000},  // 1900 is no leap year
                                         KnownDate{1970, 1, 1, 0, 0, 0, 621355968000000000},
                                         KnownDate{2000, 1, 1, 0, 0, 0, 630822816000000000},
                                         KnownDate{2000, 2, 29, 0, 0, 0, 630873792000000000},
                                         KnownDate{2000, 3, 1, 0, 0, 0, 630874656000000000},
                                         KnownDate{2020, 5, 1, 12, 34, 56, 637239332960000000},
                                         KnownDate{2024, 2, 29, 23, 59, 59, 638448479990000000},
                                         KnownDate{2038, 1, 19, 3, 14, 8, 642830804480000000},
                                         KnownDate{9999, 12, 31, 23, 59, 59, 3155378975990000000}));

TEST(DateTime, LeapDaysExistOnlyInLeapYears) {
  // Years divisible by 4 are leap years, except for centuries that 400 does not divide: 1600 and
  // 2000 qualify, 1700 and 1900 do not.
  for (int year : {4, 400, 1600, 2000, 2020, 2024, 2400, 9996}) {
    EXPECT_TRUE(DateTime::FromFields(year, 2, 29, 0, 0, 0).has_value()) << year;
  }
  for (int year : {1, 100, 1700, 1800, 1900, 2019, 2100, 9999}) {
    EXPECT_FALSE(DateTime::FromFields(year, 2, 29, 0, 0, 0).has_value()) << year;
  }
}

TEST(DateTime, DaysFollowOneAnotherAcrossTheWholeRange) {
  // Walks every day's noon from year 1 to 9999: each is one day after the last, its fields are a
  // real date, and the fields build the same ticks again.
  int previousYear = 1, previousMonth = 1, previousDay = 0;
  // The previous day starts at 0, so the very first date, 1 January of year 1, passes as its
  // successor. Using noon leaves half a day of margin on both sides, so an error of a few ticks
  // cannot hide behind a date change.
  for (std::int64_t ticks = DateTime::TICKS_PER_DAY / 2; ticks <= DateTime::MAX_TICKS; ticks += DateTime::TICKS_PER_DAY) {
    const DateTime date = *DateTime::FromTicks(ticks);
    const int year = date.Year(), month = date.Month(), day = date.Day();
    const bool nextDay = year == previousYear && month == previousMonth && day == previousDay + 1;
    const bool nextMonth = year == previousYear && month == previousMonth + 1 && day == 1;
    const bool nextYear = year == previousYear + 1 && month == 1 && day == 1 && previousMonth == 12;
    // Fatal, so that a broken calendar stops at its first bad date and does not report millions of
    // them.
    ASSERT_TRUE(nextDay || nextMonth || nextYear) << date.ToString();
    ASSERT_EQ(DateTime::FromFields(year, month, day, 12, 0, 0)->Ticks(), ticks);
    previousYear = year;
    previousMonth = month;
    previousDay = day;
  }
  // The month check above does not ask how long the month before was. Ending on exactly the last
  // day shows that no day was gained or lost over the whole walk.
  EXPECT_EQ(previousYear, 9999);
  EXPECT_EQ(previousMonth, 12);
  EXPECT_EQ(previousDay, 31);
}

TEST(DateTime, RangeBoundaries) {
  EXPECT_EQ(DateTime().Ticks(), 0);
  EXPECT_EQ(DateTime::MinValue(), DateTime());
  EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999);
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
  EXPECT_TRUE(DateTime::FromTicks(0).has_value());
  EXPECT_TRUE(DateTime::FromTicks(DateTime::MAX_TICKS).has_value());
  EXPECT_FALSE(DateTime::FromTicks(-1).has_value());
  EXPECT_FALSE(DateTime::FromTicks(DateTime::MAX_TICKS + 1).has_value());
  // The extremes of the 64-bit type must be refused by comparison alone; any arithmetic on them
  // before the check could overflow.
  EXPECT_FALSE(DateTime::FromTicks(std::numeric_limits<std::int64_t>::max()).has_value());
  EXPECT_FALSE(DateTime::FromTicks(std::numeric_limits<std::int64_t>::min()).has_value());
}

TEST(DateTime, FieldsOutOfRangeAreRejected) {
  struct Case {
    int year, month, day, hour, minute, second;
  };
  // Each row has a single bad field, so no other check can cover for the one under test.
  const Case cases[] = {
      {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2020, 0, 1, 0, 0, 0},   {2020, 13, 1, 0, 0, 0},
      {2020, 1, 0, 0, 0, 0},  {2020, 1, 32, 0, 0, 0}, {2020, 4, 31, 0, 0, 0},  {2021, 2, 29, 0, 0, 0},
      {2020, 2, 30, 0, 0, 0}, {2020, 1, 1, 24, 0, 0}, {2020, 1, 1, -1, 0, 0},  {2020, 1, 1, 0, 60, 0},
      {2020, 1, 1, 0, 0, 60}, {2020, 1, 1, 0, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(DateTime::FromFields(c.year, c.month, c.day, c.hour, c.minute, c.second).has_value())
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  }
}

TEST(DateTime, AddSecondsRoundsToWholeMilliseconds) {
  const DateTime start = *DateTime::FromFields(2020, 5, 1, 12, 34, 56);
  struct Case {
    double seconds;
    std::int64_t addedTicks;
  };
  // Seconds become milliseconds first, and halves round away from zero: 0.0005 s is 0.5 ms, which
  // gives 1 ms or 10000 ticks, and the negative mirrors it. 1.23456789 s is 1234.56789 ms, rounded
  // to 1235 ms or 12350000 ticks.
  const Case cases[] = {
      {0, 0},           {0.0005, 10000},       {0.00049, 0},           {-0.0005, -10000},
      {-0.0001, 0},     {0.00025, 0},          {1.23456789, 12350000}, {1.0015, 10020000},
      {86400, 864000000000},                   {-86400.5, -864005000000},
      {0.49999999999999994, 5000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(start.AddSeconds(c.seconds).Ticks() - start.Ticks(), c.addedTicks) << c.seconds;
  }
}

TEST(DateTime, AddSecondsClampsAtTheEndsOfTheRange) {
  const DateTime start = *DateTime::FromFields(2020, 5, 1, 0, 0, 0);
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(0.0004), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(-1).Ticks(), DateTime::MAX_TICKS - DateTime::TICKS_PER_SECOND);
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-0.001), DateTime::MinValue());
  // Such amounts do not fit a 64-bit tick count, so they must be clamped before the conversion
  // from double, which would otherwise be undefined. Not-a-number has no direction to clamp to and
  // leaves the time as it was.
  EXPECT_EQ(start.AddSeconds(1e300), DateTime::MaxValue());
  EXPECT_EQ(start.AddSeconds(-1e300), DateTime::MinValue());
  EXPECT_EQ(start.AddSeconds(std::numeric_limits<double>::infinity()), DateTime::MaxValue());
  EXPECT_EQ(start.AddSeconds(-std::numeric_limits<double>::infinity()), DateTime::MinValue());
  EXPECT_EQ(start.AddSeconds(std::nan("")), start);
  // The whole range in one step still lands inside it.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(315537897599.0).ToString(), "9999-12-31 23:59:59");
  // The step is one second less than the full range. It starts from the last tick of 9999 and so
  // ends at a fraction past midnight, which the text does not show.
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(-315537897599.0).ToString(), "0001-01-01 00:00:00");
}

TEST(DateTime, ComparesAndMeasuresInSeconds) {
  const DateTime a = *DateTime::FromFields(2020, 5, 1, 12, 0, 0);
  const DateTime b = a.AddSeconds(90.5);
  EXPECT_LT(a, b);
  EXPECT_GT(b, a);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, *DateTime::FromTicks(a.Ticks()));
  EXPECT_DOUBLE_EQ(b.SecondsSince(a), 90.5);
  EXPECT_DOUBLE_EQ(a.SecondsSince(b), -90.5);
  // The real difference is one tick, 0.0000001 s, below this number. Doubles of this size lie
  // about 0.00003 s apart, so the tick is lost in rounding.
  EXPECT_DOUBLE_EQ(DateTime::MaxValue().SecondsSince(*DateTime::FromFields(2020, 5, 1, 0, 0, 0)), 251814009600.0);
}

TEST(DateTime, ParsesExactText) {
  struct Case {
    const char* text;
    std::int64_t ticks;
  };
  const Case cases[] = {
      {"2020-05-01 12:34:56", 637239332960000000},
      {"0001-01-01 00:00:00", 0},
      {"9999-12-31 23:59:59", 3155378975990000000},
      {"2000-02-29 00:00:00", 630873792000000000},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> parsed = DateTime::ParseExact(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
    EXPECT_EQ(parsed->ToString(), c.text);
  }
}

TEST(DateTime, RejectsBadText) {
  // The signed years "+020" and "-001" have the right length and would get through a number parser
  // that accepts a sign. All four characters must be digits.
  for (const char* text : {
           "",                          "2020-05-01",             "12:34:56",
           "2020-13-01 12:34:56",       "2020-00-01 12:34:56",    "2021-02-29 12:34:56",
           "2020-02-30 12:34:56",       "2020-04-31 00:00:00",    "2020-05-01 24:00:00",
           "2020-05-01 12:60:00",       "2020-05-01 12:34:60",    "0000-01-01 00:00:00",
           "2020-05-01 12:34:56 ",      " 2020-05-01 12:34:56",   "2020-05-01 12:34:56Z",
           "2020-05-01T12:34:56",       "2020/05/01 12:34:56",    "2020-5-01 12:34:56",
           "2020-05-01 1:34:56",        "20200-05-01 12:34:56",   "2020-05-01  12:34:56",
           "2020-05-01 12:34:5x",       "+020-05-01 12:34:56",    "2020-05-01 12-34-56",
           "-001-05-01 12:34:56",       "2020-05-01 12:34:56.0",
       }) {
    EXPECT_FALSE(DateTime::ParseExact(text).has_value()) << '"' << text << '"';
  }
  // A terminating zero inside the text is not an end.
  EXPECT_FALSE(DateTime::ParseExact(std::string_view("2020-05-01 12:34:56\0", 20)).has_value());
}

TEST(DateTime, ToStringPadsEveryField) {
  EXPECT_EQ(DateTime::FromFields(7, 3, 4, 5, 6, 7)->ToString(), "0007-03-04 05:06:07");
  // This is 9999999 ticks past the full second, one short of the next, so rounding in place of
  // cutting would print 57.
  EXPECT_EQ(DateTime::FromTicks(637239332969999999)->ToString(), "2020-05-01 12:34:56");  // fractions dropped
}

// Sets TZ for one test and puts the old zone back.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    // A copy, because setenv below may invalidate the pointer that getenv returned.
    if (old != nullptr) saved = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (saved) {
      setenv("TZ", saved->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // The C library keeps its own reading of the zone. Without this call, later local-time
    // conversions could go on using the test's zone after the variable has been restored.
    tzset();
  }

 private:
  std::optional<std::string> saved;
};

TEST(DateTime, NowIsTheLocalWallClock) {
  {
    TimeZone zone("UTC0");
    const double offset = DateTime::Now().SecondsSince(DateTime::UtcNow());
    EXPECT_NEAR(offset, 0, 5);
  }
  {
    // POSIX zone strings count hours west of Greenwich as positive, so the minus sign means east
    // and local time runs 10800 seconds ahead of UTC.
    TimeZone zone("XYZ-3");  // three hours east of UTC, with no daylight saving
    const double offset = DateTime::Now().SecondsSince(DateTime::UtcNow());
    EXPECT_NEAR(offset, 3 * 3600, 5);
  }
}

TEST(DateTime, UtcNowMatchesTheSystemClock) {
  // std::time gives whole seconds and is read before UtcNow(), so the two differ slightly even
  // when both are right; the tolerance covers this.
  const double unixSeconds = static_cast<double>(std::time(nullptr));
  const DateTime epoch = *DateTime::FromFields(1970, 1, 1, 0, 0, 0);
  EXPECT_NEAR(DateTime::UtcNow().SecondsSince(epoch), unixSeconds, 5);
}

}  // namespace
}  // namespace engine
