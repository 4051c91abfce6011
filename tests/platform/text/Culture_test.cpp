/*
 * Checks the culture table, the ways a name leads to an entry of it, and the current culture of
 * the process. Culture::Find takes names such as de-DE and returns null when nothing matches,
 * while FromLocaleName and Device take POSIX locale strings and fall back to the invariant
 * culture. The last test formats numbers in each culture of the table and compares the characters
 * with Culture::NumberCharacters. Environment variables and the current culture outlive a test, so
 * the tests that change them put the old values back.
 */
#include "platform/text/Culture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/text/NumberFormat.h"

namespace engine {
namespace {

// These are the UTF-8 bytes of U+00A0, U+202F and U+2212. Each takes two or three bytes, which is
// why separators and signs are strings and not single chars.
constexpr const char* NBSP = "\xC2\xA0";
constexpr const char* NARROW_NBSP = "\xE2\x80\xAF";
constexpr const char* MINUS = "\xE2\x88\x92";

struct CultureCase {
  const char* name;
  const char* group;
  // Digits per group, counted leftwards from the decimal separator, with the last size repeating:
  // {3, 2} groups 1234567 as 12,34,567.
  std::vector<int> sizes;
  const char* decimal;
  const char* negative;
};

class CultureTable : public testing::TestWithParam<CultureCase> {};

TEST_P(CultureTable, HoldsTheLocaleSeparators) {
  const CultureCase& expected = GetParam();
  const Culture* culture = Culture::Find(expected.name);
  // An ASSERT, since the lines below dereference the pointer.
  ASSERT_NE(culture, nullptr) << expected.name;
  EXPECT_EQ(culture->Name(), expected.name);
  EXPECT_EQ(culture->GroupSeparator(), expected.group);
  EXPECT_EQ(culture->GroupSizes(), expected.sizes);
  EXPECT_EQ(culture->DecimalSeparator(), expected.decimal);
  EXPECT_EQ(culture->NegativeSign(), expected.negative);
}

// Entries of one language can differ, as pt-BR groups with a dot and pt-PT with a no-break space,
// so no row can stand in for another.
INSTANTIATE_TEST_SUITE_P(Locales, CultureTable,
                         testing::Values(CultureCase{"", ",", {3}, ".", "-"},
                                         CultureCase{"en-US", ",", {3}, ".", "-"},
                                         CultureCase{"en-GB", ",", {3}, ".", "-"},
                                         CultureCase{"it-IT", ".", {3}, ",", "-"},
                                         CultureCase{"fr-FR", NARROW_NBSP, {3}, ",", "-"},
                                         CultureCase{"de-DE", ".", {3}, ",", "-"},
                                         CultureCase{"es-ES", ".", {3}, ",", "-"},
                                         CultureCase{"pt-BR", ".", {3}, ",", "-"},
                                         CultureCase{"pt-PT", NBSP, {3}, ",", "-"},
                                         CultureCase{"ko-KR", ",", {3}, ".", "-"},
                                         CultureCase{"en-IN", ",", {3, 2}, ".", "-"},
                                         CultureCase{"de-CH", "\xE2\x80\x99", {3}, ".", "-"},
                                         CultureCase{"sv-SE", NBSP, {3}, ",", MINUS}));

TEST(Culture, InvariantIsTheUnnamedEntry) {
  // Compares addresses: the invariant culture is the table's own entry, not an equal copy.
  EXPECT_EQ(&Culture::Invariant(), Culture::Find(""));
  EXPECT_EQ(Culture::Invariant().Name(), "");
}

TEST(Culture, FindIgnoresCaseAndTakesUnderscores) {
  const Culture* germany = Culture::Find("de-DE");
  ASSERT_NE(germany, nullptr);
  EXPECT_EQ(Culture::Find("DE-de"), germany);
  EXPECT_EQ(Culture::Find("de_DE"), germany);
}

TEST(Culture, BareLanguageGivesItsMainCulture) {
  // "pt" has two entries in the table and has to give pt-BR; the capital "PT" shows that case is
  // ignored here too.
  const std::pair<const char*, const char*> cases[] = {
      {"en", "en-US"}, {"de", "de-DE"}, {"fr", "fr-FR"}, {"it", "it-IT"},
      {"es", "es-ES"}, {"pt", "pt-BR"}, {"ko", "ko-KR"}, {"PT", "pt-BR"},
  };
  for (const auto& [language, main] : cases) {
    const Culture* culture = Culture::Find(language);
    ASSERT_NE(culture, nullptr) << language;
    EXPECT_EQ(culture->Name(), main) << language;
  }
}

TEST(Culture, UnknownNamesAreNotFound) {
  // Near misses count as unknown. "de-XX" does not fall back to the main culture of "de", and a
  // name with an empty half, such as "en-" or "-US", does not match on the other half.
  for (const char* name : {"xx", "xx-YY", "de-XX", "de-DE-x", "d", "deu", "en-", "-US"}) {
    EXPECT_EQ(Culture::Find(name), nullptr) << name;
  }
}

TEST(Culture, LocaleNamesMapToCultures) {
  // The codeset after the dot and the modifier after the @ are cut off before the lookup:
  // fr_FR.UTF-8@euro becomes fr-FR. An unknown region gives the invariant culture and not the
  // language's main one, as de_LU shows.
  const std::pair<const char*, const char*> cases[] = {
      {"it_IT.UTF-8", "it-IT"},  {"de_DE@euro", "de-DE"},   {"fr_FR.UTF-8@euro", "fr-FR"},
      {"pt_PT", "pt-PT"},        {"ko_KR.eucKR", "ko-KR"},  {"en_GB.utf8", "en-GB"},
      {"de", "de-DE"},           {"C", ""},                 {"C.UTF-8", ""},
      {"POSIX", ""},             {"", ""},                  {"xx_YY.UTF-8", ""},
      {"de_LU.UTF-8", ""},       {".UTF-8", ""},
  };
  for (const auto& [locale, name] : cases) {
    EXPECT_EQ(Culture::FromLocaleName(locale).Name(), name) << locale;
  }
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    for (std::size_t i = 0; i < std::size(NAMES); ++i) {
      const char* value = std::getenv(NAMES[i]);
      // Left as nullopt when the variable was unset, so the destructor can tell that from one set
      // to an empty text.
      if (value != nullptr) saved[i] = value;
      // Clears all three, so the locale of the machine running the tests cannot influence the
      // result.
      unsetenv(NAMES[i]);
    }
  }
  ~LocaleEnvironment() {
    for (std::size_t i = 0; i < std::size(NAMES); ++i) {
      if (saved[i]) {
        setenv(NAMES[i], saved[i]->c_str(), 1);
      } else {
        unsetenv(NAMES[i]);
      }
    }
  }
  void Set(const char* name, const char* value) { setenv(name, value, 1); }

 private:
  static constexpr const char* NAMES[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  // Entry i belongs to NAMES[i]; the size comes from NAMES, so a name added there gets its slot.
  std::optional<std::string> saved[std::size(NAMES)];
};

TEST(Culture, DeviceReadsLcAllThenLcNumericThenLang) {
  LocaleEnvironment environment;
  EXPECT_EQ(Culture::Device().Name(), "");
  environment.Set("LANG", "pt_BR.UTF-8");
  EXPECT_EQ(Culture::Device().Name(), "pt-BR");
  environment.Set("LC_NUMERIC", "fr_FR.UTF-8");
  EXPECT_EQ(Culture::Device().Name(), "fr-FR");
  environment.Set("LC_ALL", "it_IT.UTF-8");
  EXPECT_EQ(Culture::Device().Name(), "it-IT");
  environment.Set("LC_ALL", "");  // empty counts as unset
  EXPECT_EQ(Culture::Device().Name(), "fr-FR");
  // LC_ALL is still empty here, so LC_NUMERIC decides. "C" is a real answer that gives the
  // invariant culture; LANG, still pt_BR, is not consulted.
  environment.Set("LC_NUMERIC", "C");
  EXPECT_EQ(Culture::Device().Name(), "");
}

TEST(Culture, DotDecimalCopyKeepsNameAndGrouping) {
  for (const char* name : {"de-DE", "fr-FR", "en-IN", "sv-SE"}) {
    // Dereferenced without a check, so names in this list must exist in the table.
    const Culture& original = *Culture::Find(name);
    const Culture copy = original.WithDotDecimalSeparator();
    EXPECT_EQ(copy.DecimalSeparator(), ".") << name;
    EXPECT_EQ(copy.Name(), original.Name());
    EXPECT_EQ(copy.GroupSeparator(), original.GroupSeparator());
    EXPECT_EQ(copy.GroupSizes(), original.GroupSizes());
    EXPECT_EQ(copy.NegativeSign(), original.NegativeSign());
  }
  EXPECT_EQ(Culture::Find("de-DE")->DecimalSeparator(), ",");  // the table entry is untouched
}

TEST(Culture, SetCurrentInstallsACopy) {
  // Taken by value, because SetCurrent is about to replace what Current returns.
  const Culture previous = Culture::Current();
  Culture::SetCurrent(Culture::Find("de-DE")->WithDotDecimalSeparator());
  EXPECT_EQ(Culture::Current().Name(), "de-DE");
  EXPECT_EQ(Culture::Current().DecimalSeparator(), ".");
  // Grouping stays "." beside the new decimal ".", so this copy uses the same character for both;
  // the change touches the decimal separator alone.
  EXPECT_EQ(Culture::Current().GroupSeparator(), ".");
  // Later tests would otherwise see the altered culture. The checks above are EXPECTs because a
  // failing ASSERT would return before this line.
  Culture::SetCurrent(previous);
  EXPECT_EQ(Culture::Current(), previous);
}

TEST(Culture, RejectsImpossibleGroupSizes) {
  // Sizes have to be 1 to 9, and a 0 may stand in the last place alone: {3, 0} passes, while {0,
  // 3} and {3, 0, 2} throw.
  const std::vector<int> bad[] = {{0, 3}, {3, 10}, {-1}, {10}, {3, 0, 2}};
  for (const std::vector<int>& sizes : bad) {
    EXPECT_THROW(Culture("x", ",", sizes, ".", "-"), std::invalid_argument);
  }
  const std::vector<int> good[] = {{}, {0}, {3, 0}, {3, 2}, {1, 9}};
  for (const std::vector<int>& sizes : good) {
    EXPECT_NO_THROW(Culture("x", ",", sizes, ".", "-"));
  }
}

}  // namespace
}  // namespace engine

namespace engine {

// What any number format writes in any culture of the table (grouped, custom, general, integers, the
// most negative, exponents, NaN and the infinities) holds only the cultures' number characters.
TEST(Culture, NumberCharactersCoverEveryFormatOfEveryCulture) {
  const std::string& characters = Culture::NumberCharacters();
  // Looks the text up one whole UTF-8 character at a time. A byte of the form 10xxxxxx continues
  // the character before it, so for the minus sign E2 88 92 the length grows from 1 to 3 and the
  // three bytes are searched together. Searching byte by byte could accept a character that merely
  // shares bytes with permitted ones.
  const auto covered = [&characters](const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
      std::size_t length = 1;
      while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
      if (characters.find(text.substr(at, length)) == std::string::npos) return false;
      at += length;
    }
    return true;
  };
  EXPECT_EQ(Culture::All().front(), Culture::Invariant());
  for (const Culture& culture : Culture::All()) {
    SCOPED_TRACE(culture.Name());
    // The samples bring out different characters: signs, group and decimal separators, exponents,
    // and the words for NaN and infinity. The int64 minimum is included because its magnitude does
    // not fit in an int64.
    for (const std::string& text :
         {NumberFormat::Grouped(-1'234'567'890, culture), NumberFormat::Grouped(99'999'999.5, culture),
          NumberFormat::Custom(-12.75f, "00.0", culture), NumberFormat::General(-1.234568e+07f, culture),
          NumberFormat::General(1e-05f, culture), NumberFormat::General(std::numeric_limits<float>::quiet_NaN(), culture),
          NumberFormat::General(-std::numeric_limits<float>::infinity(), culture),
          NumberFormat::Integer(std::numeric_limits<std::int64_t>::min(), culture)}) {
      EXPECT_TRUE(covered(text)) << text;
    }
  }
}

}  // namespace engine
