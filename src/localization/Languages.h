#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"

namespace brinewick {

// One language the game knows of: everything about it is in its row of the table below. A row may lack
// a table (the picker leaves it out; picking it by name reads the English table) or a locale file (its
// device language reads the English locale).
struct Language {
  // A flag is drawn from plain bands: centre and size as fractions of the flag, from its centre; a band
  // of no width draws nothing and fills the arrays of the simpler flags.
  struct Band {
    engine::Color color;
    float x, y, width, height;
  };

  std::string_view name;     // what the player's choice is stored as, and the element its table is read from
  std::string_view ownName;  // what the language calls itself, in the picker
  std::string_view table;    // "ESP": Glossaria/Lang/ESP.xml, offered in the picker; empty: no table
  bool tableOnServer;        // the table server has a copy of the table; else its English one is asked
  std::string_view code;     // the two-letter device language it answers ("es", for "es_AR.UTF-8")
  bool hasLocale;            // I18n/<code>.txt holds its device texts
  std::array<Band, 5> flag;

  bool HasTable() const { return !table.empty(); }
};

class Languages {
 public:
  // Every row, in the picker's order.
  static std::span<const Language> All();
  // The rows with a table, in order: what the picker offers.
  static std::vector<Language> Offered();
  // The first row, English: what an unknown name or device language falls back to.
  static const Language& Fallback();
  // The row stored as `name`; null when there is none.
  static const Language* Named(std::string_view name);
};

}  // namespace brinewick
