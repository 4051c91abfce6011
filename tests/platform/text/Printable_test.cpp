#include "platform/text/Printable.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct Case {
  std::string bytes;
  std::string shown;
};

const Case CASES[] = {
    {"GameData", "GameData"},
    {"G\xb9meData", "G\\xb9meData"},                          // a lone continuation byte
    {"\x1b[31mred\x1b[0m", "\\u{1b}[31mred\\u{1b}[0m"},     // a terminal escape
    {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
    {std::string("nul\0here", 8), "nul\\u{0}here"},
    {"del\x7f", "del\\u{7f}"},
    {"csi\xc2\x9b", "csi\\u{9b}"},                            // C1 control, valid UTF-8
    {"caf\xc3\xa9 \xed\x95\x9c \xf0\x9f\x8f\xb4", "caf\xc3\xa9 \xed\x95\x9c \xf0\x9f\x8f\xb4"},
    {"\xe2\x80\xae" "evil", "\\u{202e}evil"},                    // right-to-left override
    {"line\xe2\x80\xa8sep", "line\\u{2028}sep"},
    {"\xc0\xaf", "\\xc0\\xaf"},                               // overlong "/"
    {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                      // a surrogate
    {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},             // past U+10FFFF
    {"cut\xe2\x82", "cut\\xe2\\x82"},                         // a sequence cut short
    {"back\\slash", "back\\slash"},
};

TEST(Printable, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
  for (const Case& c : CASES) EXPECT_EQ(Printable(c.bytes), c.shown) << c.shown;
}

TEST(Printable, EscapingTwiceChangesNothing) {
  // This rests on the backslash being left alone, as in the last row: an escape is plain ASCII, so
  // the second pass finds nothing in it to change.
  for (const Case& c : CASES) EXPECT_EQ(Printable(Printable(c.bytes)), Printable(c.bytes)) << c.shown;
}

}  // namespace
}  // namespace engine
