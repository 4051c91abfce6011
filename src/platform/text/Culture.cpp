#include "platform/text/Culture.h"

#include <initializer_list>
#include <iterator>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Group separators that are not plain ASCII, in UTF-8.
constexpr const char* NO_BREAK_SPACE = "\xC2\xA0";         // U+00A0
constexpr const char* NARROW_NO_BREAK_SPACE = "\xE2\x80\xAF";  // U+202F
constexpr const char* RIGHT_SINGLE_QUOTE = "\xE2\x80\x99";  // U+2019
constexpr const char* MINUS_SIGN = "\xE2\x88\x92";          // U+2212

// One row of the table as plain data; the table is made from the rows in one loop at its first use.
struct Row {
  const char* name;
  const char* groupSeparator;
  int firstGroup;
  int laterGroups;  // 0: the first size repeats
  const char* decimalSeparator;
  const char* negativeSign;
};

// Separators as the CLDR data of each locale gives them. No culture applies a minimum number of
// grouping digits: CLDR asks for two in Spanish, Portuguese (Portugal) and Polish, but our number
// formats use only separators and group sizes, so es-ES writes 1234 as "1.234" and pt-PT as
// "1 234" (U+00A0), just as 12345 gives "12.345" and "12 345".
// For each language the first entry is its main culture, the one a bare language name stands for.
constexpr Row ROWS[] = {
    {"", ",", 3, 0, ".", "-"},
    {"en-US", ",", 3, 0, ".", "-"},
    {"en-GB", ",", 3, 0, ".", "-"},
    {"en-AU", ",", 3, 0, ".", "-"},
    {"en-CA", ",", 3, 0, ".", "-"},
    {"en-IN", ",", 3, 2, ".", "-"},
    {"hi-IN", ",", 3, 2, ".", "-"},
    {"it-IT", ".", 3, 0, ",", "-"},
    {"it-CH", RIGHT_SINGLE_QUOTE, 3, 0, ".", "-"},
    {"fr-FR", NARROW_NO_BREAK_SPACE, 3, 0, ",", "-"},
    {"fr-CA", NO_BREAK_SPACE, 3, 0, ",", "-"},
    {"de-DE", ".", 3, 0, ",", "-"},
    {"de-AT", NO_BREAK_SPACE, 3, 0, ",", "-"},
    {"de-CH", RIGHT_SINGLE_QUOTE, 3, 0, ".", "-"},
    {"es-ES", ".", 3, 0, ",", "-"},
    {"es-MX", ",", 3, 0, ".", "-"},
    {"pt-BR", ".", 3, 0, ",", "-"},
    {"pt-PT", NO_BREAK_SPACE, 3, 0, ",", "-"},
    {"ko-KR", ",", 3, 0, ".", "-"},
    {"ja-JP", ",", 3, 0, ".", "-"},
    {"zh-CN", ",", 3, 0, ".", "-"},
    {"ru-RU", NO_BREAK_SPACE, 3, 0, ",", "-"},
    {"nl-NL", ".", 3, 0, ",", "-"},
    {"tr-TR", ".", 3, 0, ",", "-"},
    {"pl-PL", NO_BREAK_SPACE, 3, 0, ",", "-"},
    {"cs-CZ", NO_BREAK_SPACE, 3, 0, ",", "-"},
    {"da-DK", ".", 3, 0, ",", "-"},
    {"sv-SE", NO_BREAK_SPACE, 3, 0, ",", MINUS_SIGN},
    {"nb-NO", NO_BREAK_SPACE, 3, 0, ",", MINUS_SIGN},
    {"fi-FI", NO_BREAK_SPACE, 3, 0, ",", MINUS_SIGN},
};

const std::vector<Culture>& Table() {
  static const std::vector<Culture> table = [] {
    std::vector<Culture> cultures;
    cultures.reserve(std::size(ROWS));
    for (const Row& row : ROWS) {
      std::vector<int> sizes{row.firstGroup};
      if (row.laterGroups != 0) sizes.push_back(row.laterGroups);
      cultures.emplace_back(row.name, row.groupSeparator, std::move(sizes), row.decimalSeparator, row.negativeSign);
    }
    return cultures;
  }();
  return table;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case-insensitive, with "_" read as "-".
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] == '_' ? '-' : Lower(a[i]);
    char y = b[i] == '_' ? '-' : Lower(b[i]);
    if (x != y) return false;
  }
  return true;
}

Culture& CurrentStorage() {
  static Culture current = Culture::Device();
  return current;
}

}  // namespace

Culture::Culture(std::string name, std::string groupSeparator, std::vector<int> groupSizes,
                 std::string decimalSeparator, std::string negativeSign)
    : name(std::move(name)),
      groupSeparator(std::move(groupSeparator)),
      groupSizes(std::move(groupSizes)),
      decimalSeparator(std::move(decimalSeparator)),
      negativeSign(std::move(negativeSign)) {
  for (std::size_t i = 0; i < this->groupSizes.size(); ++i) {
    int size = this->groupSizes[i];
    bool last = i + 1 == this->groupSizes.size();
    if (size > 9 || size < (last ? 0 : 1)) {
      throw std::invalid_argument("group sizes must be 1..9, with 0 allowed only last");
    }
  }
}

Culture Culture::WithDotDecimalSeparator() const {
  Culture copy = *this;
  copy.decimalSeparator.assign(1, '.');
  return copy;
}

const Culture& Culture::Invariant() { return Table().front(); }

const std::vector<Culture>& Culture::All() { return Table(); }

const std::string& Culture::NumberCharacters() {
  static const std::string characters = [] {
    std::string all = "0123456789E+NaInfity";
    for (const Culture& culture : Table()) {
      for (const std::string* part : {&culture.groupSeparator, &culture.decimalSeparator, &culture.negativeSign}) {
        if (all.find(*part) == std::string::npos) all += *part;
      }
    }
    return all;
  }();
  return characters;
}

const Culture* Culture::Find(std::string_view name) {
  const bool bareLanguage = name.size() == 2;
  for (const Culture& culture : Table()) {
    std::string_view candidate = culture.Name();
    if (bareLanguage) candidate = candidate.substr(0, 2);
    if (SameName(candidate, name)) return &culture;
  }
  return nullptr;
}

const Culture& Culture::FromLocaleName(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; "C" and "POSIX" are simply not in the table.
  const Culture* culture = Find(locale.substr(0, locale.find_first_of(".@")));
  return culture != nullptr ? *culture : Invariant();
}

const Culture& Culture::Device() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return FromLocaleName(value);
  }
  return Invariant();
}

const Culture& Culture::Current() { return CurrentStorage(); }

void Culture::SetCurrent(const Culture& culture) { CurrentStorage() = culture; }

}  // namespace engine
