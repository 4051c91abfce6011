/*
 * Checks how key=value text becomes a table of fields plus a list of repeated keys.
 */
#include "localization/LocaleFile.h"

#include <gtest/gtest.h>

#include <string>

using brinewick::LocaleFile;

TEST(LocaleFile, EntriesFollowTheLineRulesWithoutTrimming) {
  // Only a # in the first column makes a comment, and the first equals sign splits the line. A
  // carriage return is dropped at the line end but kept inside a value. Backslash-n becomes a line
  // break even after another backslash, which then stays.
  const LocaleFile::Parsed parsed = LocaleFile::Parse(
      "\xEF\xBB\xBF"
      "title=Brinewick\r\n"
      "# comment=skipped\n"
      " #spaced=entry\n"
      "\n"
      "no equals sign\r\n"
      "sum=a=b=c\n"
      "=empty key\n"
      "empty value=\r\n"
      " key with spaces = value with spaces \n"
      "lines=one\\ntwo\\\\n\n"
      "cr=a\rb\n"
      "last=no line end");
  const LocaleFile::Table expected{
      {"title", "Brinewick"},
      {" #spaced", "entry"},
      {"sum", "a=b=c"},
      {"", "empty key"},
      {"empty value", ""},
      {" key with spaces ", " value with spaces "},
      {"lines", "one\ntwo\\\n"},
      {"cr", "a\rb"},
      {"last", "no line end"},
  };
  EXPECT_EQ(parsed.fields, expected);
  EXPECT_TRUE(parsed.repeatedKeys.empty());
}

TEST(LocaleFile, ARepeatedKeyKeepsItsFirstEntryAndIsReported) {
  const LocaleFile::Parsed parsed = LocaleFile::Parse("a=1\na=2\r\nb=3\n");
  EXPECT_EQ(parsed.fields, (LocaleFile::Table{{"a", "1"}, {"b", "3"}}));
  EXPECT_EQ(parsed.repeatedKeys, std::vector<std::string>{"a"});
}
