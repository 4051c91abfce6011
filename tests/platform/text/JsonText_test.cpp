/*
 * Checks JSON text handling from four sides: quoting, number formatting, parsing and member
 * lookup. The first three run tables in which a row holds an input and the result expected of it,
 * and the input streamed after a check names the row that failed. Lookup works on a single
 * document, which has to parse before its checks mean anything. Bytes outside ASCII are spelled as
 * hex escapes, and a literal is split where the next letter would be read as one more hex digit.
 */
#include "platform/text/JsonText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

using namespace std::string_literals;

struct QuotedCase {
  std::string text;
  std::string quoted;
};

TEST(JsonText, QuotesTextsEscapingWhatMustBeAndMendingBrokenUtf8) {
  const QuotedCase cases[] = {
      {"", R"("")"},
      {"say \"hi\" \\ /", R"("say \"hi\" \\ /")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {"\x01\x1f\x7f"s + '\0', "\"\\u0001\\u001f\x7f\\u0000\""},
      {"\xed\x95\x9c\xea\xb5\xad \xf0\x9f\x90\x9f", "\"\xed\x95\x9c\xea\xb5\xad \xf0\x9f\x90\x9f\""},  // Korean, a fish
      {"a\xff" "b", "\"a\xef\xbf\xbd" "b\""},                    // a byte that starts nothing
      {"\xc3(", "\"\xef\xbf\xbd(\""},                            // a sequence cut short: the next byte stays
      {"\xe2\x82", "\"\xef\xbf\xbd\""},                          // cut short by the end: one replacement
      {"\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},              // an overlong form: each byte
      {"\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},  // a surrogate
      {"\xf4\x90\x80\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},  // past U+10FFFF
  };
  for (const QuotedCase& c : cases) {
    EXPECT_EQ(JsonText::Quoted(c.text), c.quoted) << c.text;
    // U+FFFD in the expected text marks an input that was broken, so one table answers for both
    // functions. A row whose valid input holds U+FFFD itself would break this.
    EXPECT_EQ(JsonText::IsUtf8(c.text), c.quoted.find("\xef\xbf\xbd") == std::string::npos) << c.text;
  }
}

struct NumberCase {
  double value;
  const char* asDouble;
  const char* asFloat;
};

TEST(JsonText, WritesTheShortestNumberThatReadsBack) {
  // As a double, 1e14 still has its point form and 1e15 goes to an exponent; at the small end the
  // change comes between 0.0001 and 0.00001. In the float column 1.5e-300 is too small and gives
  // 0.0, while 1e300 is too large and gives null, like NaN and infinity.
  const NumberCase cases[] = {
      {0.0, "0.0", "0.0"},
      {-0.0, "-0.0", "-0.0"},
      {1.0, "1.0", "1.0"},
      {0.1, "0.1", "0.1"},
      {-2.5, "-2.5", "-2.5"},
      {123456.0, "123456.0", "123456.0"},
      {1234567.0, "1234567.0", "1.234567e+06"},  // a float shows 6 digits before the point at most
      {1e14, "100000000000000.0", "1e+14"},
      {1e15, "1e+15", "1e+15"},
      {1e16, "1e+16", "1e+16"},
      {0.001, "0.001", "0.001"},
      {0.0001, "0.0001", "0.0001"},
      {0.00001, "1e-05", "1e-05"},
      {1.5e-300, "1.5e-300", "0.0"},
      {1e300, "1e+300", "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null", "null"},
      {-std::numeric_limits<double>::infinity(), "null", "null"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(JsonText::Number(c.value), c.asDouble) << c.value;
    EXPECT_EQ(JsonText::Number(static_cast<float>(c.value)), c.asFloat) << c.value;
  }
  EXPECT_EQ(JsonText::Number(std::numeric_limits<float>::max()), "3.4028235e+38");
  // The smallest positive float is about 1.4e-45, but one digit is enough to tell it from zero and
  // from the next float.
  EXPECT_EQ(JsonText::Number(std::numeric_limits<float>::denorm_min()), "1e-45");
  // The float sum lands one step above the float nearest to 1.4, so "1.4" would read back as its
  // neighbour and the extra digits are needed.
  EXPECT_EQ(JsonText::Number(1.0f + 0.2f + 0.2f), "1.4000001");
}

struct ParseCase {
  std::string text;
  bool parsed;
};

TEST(JsonText, ParsesOneWholeDocument) {
  // The s suffix keeps the bytes after a NUL. Without it the row "{}\0" would shrink to "{}" and
  // parse.
  const ParseCase cases[] = {
      {R"({"a": [1, 2.5, "x"]})", true},
      {" {} \n", true},
      {"", false},
      {"{} {}", false},
      {"{}\0"s, false},  // a NUL byte is not the end of the text
      {"{\"a\": \"\0\"}"s, false},
      {"\"\xc3(\"", false},  // invalid UTF-8 in a string
      {R"({"\udc00": 1})", false},  // an escaped surrogate without its pair, in a name or a text
      {R"(["\udfff"])", false},
      {R"(["\ud83d\udc1f"])", true},
      {std::string(100000, '[') + std::string(100000, ']'), true},  // deep nesting is not recursion
  };
  for (const ParseCase& c : cases) {
    rapidjson::Document document;
    const rapidjson::ParseResult result = JsonText::Parse(c.text, document);
    // Cut to 40 bytes, so that the row of 200,000 brackets does not flood the failure message.
    EXPECT_EQ(static_cast<bool>(result), c.parsed) << c.text.substr(0, 40);
    if (!result) {
      // rfind from position 0 can match at the very start and nowhere else, so this is a prefix
      // test.
      EXPECT_EQ(JsonText::ErrorText(result).rfind("parse error at byte ", 0), 0u);
    }
  }
}

TEST(JsonText, FindsTheLastOfRepeatedMembers) {
  rapidjson::Document document;
  // 2147483648 is one more than the largest 32-bit int, which is what IntMember has to refuse
  // below.
  ASSERT_TRUE(JsonText::Parse(R"({"a": 1, "b": "x", "a": 2, "n": {"k": 2147483648}})", document));
  ASSERT_NE(JsonText::Find(document, "a"), nullptr);
  EXPECT_EQ(JsonText::Find(document, "a")->GetInt(), 2);
  EXPECT_EQ(JsonText::Find(document, "c"), nullptr);
  EXPECT_EQ(JsonText::Find(document["b"], "a"), nullptr);  // not an object
  EXPECT_EQ(JsonText::TextMember(document, "b"), "x");
  EXPECT_EQ(JsonText::NumberMember(document, "a"), 2.0);
  EXPECT_THROW(JsonText::IntMember(document["n"], "k"), std::runtime_error);  // past 32 bits
  // The typed readers throw for a member of the wrong kind as well as for a missing one, whereas
  // Find reports absence with a null pointer.
  EXPECT_THROW(JsonText::TextMember(document, "a"), std::runtime_error);
  EXPECT_THROW(JsonText::ObjectMember(document, "missing"), std::runtime_error);
  EXPECT_THROW(JsonText::ArrayMember(document, "n"), std::runtime_error);
}

}  // namespace
}  // namespace engine
