#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

namespace engine {

class BakedFont;

// Breaks a UTF-8 text into the lines it is drawn as, one at a time and without allocating: a '\n'
// starts a new line, and a line wider than the maximum width breaks at its last run of spaces (which
// neither line keeps), or between code points when a single word is wider than the line. A line's first
// code point is always taken, however narrow the width. The width is in any unit, as long as the scale
// (units per bake pixel) is in the same one; without a width, only '\n' breaks. An empty text has no lines.
class TextLayout {
 public:
  struct Line {
    std::string_view text;
    float width = 0;  // scaled, spaces kept inside the line included
  };

  static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

  TextLayout(const BakedFont& font, std::string_view text, float scale, float maxWidth = UNLIMITED);

  // Fills `line` with the next line; false once every line has been given.
  bool Next(Line& line);
  // How many lines the text takes.
  static int CountLines(const BakedFont& font, std::string_view text, float scale, float maxWidth = UNLIMITED);

 private:
  // Ends the line at `end`, the next one starting after the spaces there (and after a '\n' met on them).
  void BreakAt(std::size_t end, float bakeWidth, Line& line);

  const BakedFont& font_;
  std::string_view text_;
  float scale_;
  float maxWidth_;
  std::size_t next_ = 0;
  bool done_;
};

}  // namespace engine
