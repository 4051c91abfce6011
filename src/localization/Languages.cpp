/*
 * Holds the fixed list of languages and finds rows in it. All, Fallback and Named hand out views
 * into one constant array, which stay valid for the whole run, while Offered returns copies of its
 * rows. Row order matters, because it is the order of the picker and the first row is the
 * fallback.
 */
#include "localization/Languages.h"

namespace brinewick {
namespace {

using engine::Color;
using Band = Language::Band;

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color UNION_BLUE{0.0f, 0.14f, 0.49f, 1};
constexpr Color UNION_RED{0.78f, 0.06f, 0.18f, 1};
constexpr Color SPAIN_RED{0.67f, 0.08f, 0.11f, 1};
constexpr Color SPAIN_YELLOW{0.95f, 0.75f, 0.0f, 1};
constexpr Color ITALY_GREEN{0.0f, 0.57f, 0.27f, 1};
constexpr Color ITALY_RED{0.81f, 0.17f, 0.22f, 1};
constexpr Color FRANCE_BLUE{0.0f, 0.14f, 0.58f, 1};
constexpr Color FRANCE_RED{0.93f, 0.16f, 0.22f, 1};
constexpr Color KOREA_RED{0.80f, 0.05f, 0.20f, 1};
constexpr Color KOREA_BLUE{0.0f, 0.20f, 0.63f, 1};

constexpr Band NONE{WHITE, 0, 0, 0, 0};

// Band positions are centres: the Italian green at x -1/3 with width 1/3 covers -1/2 to -1/6, the
// flag's left third. Larger bands come before those that lie over them, as in the Spanish flag,
// where yellow of height 0.5 leaves 0.25 of red above and below.
constexpr std::array<Language, 6> LANGUAGES{{
    {"English", "English", "ENG", true, "en", true,
     {{{UNION_BLUE, 0, 0, 1, 1},
       {WHITE, 0, 0, 1, 0.32f},
       {WHITE, 0, 0, 0.2f, 1},
       {UNION_RED, 0, 0, 1, 0.18f},
       {UNION_RED, 0, 0, 0.11f, 1}}}},
    {"Espanol", "Español", "ESP", true, "es", true,
     {{{SPAIN_RED, 0, 0, 1, 1}, {SPAIN_YELLOW, 0, 0, 1, 0.5f}, NONE, NONE, NONE}}},
    {"Italian", "Italiano", "ITA", true, "it", true,
     {{{ITALY_GREEN, -1.0f / 3, 0, 1.0f / 3, 1}, {WHITE, 0, 0, 1.0f / 3, 1}, {ITALY_RED, 1.0f / 3, 0, 1.0f / 3, 1},
       NONE, NONE}}},
    {"French", "Français", "FRA", false, "fr", true,
     {{{FRANCE_BLUE, -1.0f / 3, 0, 1.0f / 3, 1}, {WHITE, 0, 0, 1.0f / 3, 1}, {FRANCE_RED, 1.0f / 3, 0, 1.0f / 3, 1},
       NONE, NONE}}},
    {"Korean", "한국어", "KOR", false, "ko", false,
     {{{WHITE, 0, 0, 1, 1}, {KOREA_RED, 0, 0.125f, 0.375f, 0.25f}, {KOREA_BLUE, 0, -0.125f, 0.375f, 0.25f}, NONE,
       NONE}}},
    // Device texts only: not in the picker, so no flag.
    {"Portuguese", "Português", "", false, "pt", true, {{NONE, NONE, NONE, NONE, NONE}}},
}};

}  // namespace

std::span<const Language> Languages::All() { return LANGUAGES; }

std::vector<Language> Languages::Offered() {
  std::vector<Language> offered;
  for (const Language& language : LANGUAGES) {
    // Portuguese has an empty `table`, so five of the six rows pass.
    if (language.HasTable()) offered.push_back(language);
  }
  return offered;
}

const Language& Languages::Fallback() { return LANGUAGES.front(); }

const Language* Languages::Named(std::string_view name) {
  for (const Language& language : LANGUAGES) {
    // An exact match on the stored name: "Espanol" finds its row, "Español" or "espanol" gives
    // null.
    if (language.name == name) return &language;
  }
  return nullptr;
}

}  // namespace brinewick
