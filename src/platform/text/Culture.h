#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The number conventions of one culture: what separates digit groups and decimals, how the groups are
// sized and how a minus looks. Group sizes count from the decimal point: {3} groups every three
// digits, {3, 2} three then every two (the last size repeats), a last size of 0 stops grouping there,
// and an empty list (or {0}) never groups.
class Culture {
 public:
  // Throws std::invalid_argument if a group size is outside 1..9 (only the last may be 0).
  Culture(std::string name, std::string groupSeparator, std::vector<int> groupSizes,
          std::string decimalSeparator, std::string negativeSign);

  const std::string& Name() const { return name; }
  const std::string& GroupSeparator() const { return groupSeparator; }
  const std::vector<int>& GroupSizes() const { return groupSizes; }
  const std::string& DecimalSeparator() const { return decimalSeparator; }
  const std::string& NegativeSign() const { return negativeSign; }

  // The same culture with "." for decimals; the name and the digit grouping stay.
  Culture WithDotDecimalSeparator() const;

  bool operator==(const Culture&) const = default;

  // Named "" in the table: "," groups of three, "." decimals, "-".
  static const Culture& Invariant();
  // Every culture of the table, the invariant one first.
  static const std::vector<Culture>& All();
  // Every character the number formats can write in any culture of the table, in UTF-8: the digits,
  // the exponent's letter and signs, the words of NaN and the infinities, and each culture's separators
  // and minus sign. What a font must hold so that no number shows a missing glyph.
  static const std::string& NumberCharacters();

  // A culture of the table by name, case-insensitive, "-" or "_" between language and region.
  // A bare language ("de", "pt") gives its main culture (de-DE, pt-BR); "" gives the invariant
  // culture. Nullptr when the table has no such culture.
  static const Culture* Find(std::string_view name);

  // The culture of a POSIX locale name such as "it_IT.UTF-8" or "de_DE@euro". "C", "POSIX" and
  // anything the table does not hold (including an unlisted region of a listed language, whose
  // conventions may differ from the main culture's) give the invariant culture.
  static const Culture& FromLocaleName(std::string_view locale);

  // The device culture: the first of LC_ALL, LC_NUMERIC and LANG that is set and not empty,
  // read through FromLocaleName; invariant when none is set.
  static const Culture& Device();

  // The culture that the game formats with: the device culture until SetCurrent installs another.
  // Main thread only.
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);

 private:
  std::string name;
  std::string groupSeparator;
  std::vector<int> groupSizes;
  std::string decimalSeparator;
  std::string negativeSign;
};

}  // namespace engine
