/*
 * Walks a text by code points and cuts it into lines that are views into the caller's text, which
 * must therefore outlive them. Next resumes at next_, adds up glyph advances and remembers the
 * last run of spaces. When the width overflows, BreakAt ends the line and moves next_ to the start
 * of the following one.
 */
#include "platform/render/TextLayout.h"

#include "platform/render/BakedFont.h"

namespace engine {

TextLayout::TextLayout(const BakedFont& font, std::string_view text, float scale, float maxWidth)
    : font_(font), text_(text), scale_(scale), maxWidth_(maxWidth), done_(text.empty()) {}

bool TextLayout::Next(Line& line) {
  if (done_) return false;
  const std::size_t start = next_;
  float width = 0;  // in bake pixels, summed as BakedFont::Measure does
  // The start of the last run of spaces that follows something on this line (start itself: none yet).
  std::size_t spaces = start;
  float widthBeforeSpaces = 0;
  bool inSpaces = false;
  for (std::size_t at = start; at < text_.size();) {
    const std::size_t here = at;
    const std::uint32_t code = BakedFont::NextCodePoint(text_, at);
    if (code == '\n') {
      // done_ stays false, so a text that ends in '\n' gives one more, empty line.
      line = {text_.substr(start, here - start), width * scale_};
      next_ = at;
      return true;
    }
    const float advance = font_.GlyphOf(code).advance;
    const bool overflows = (width + advance) * scale_ > maxWidth_;
    if (code == ' ') {
      // Only the start of a run is recorded, and a run that opens the line is not, so breaking
      // there cannot give an empty line.
      if (!inSpaces && here > start) {
        spaces = here;
        widthBeforeSpaces = width;
      }
      inSpaces = true;
      if (overflows && spaces > start) {
        BreakAt(spaces, widthBeforeSpaces, line);
        return true;
      }
    } else {
      inSpaces = false;
      if (overflows && here > start) {
        // With advances of 10, scale 1 and a limit of 35, "ab cd" overflows at c (40): this line
        // is "ab", 20 wide, and "cd" follows.
        if (spaces > start) {
          BreakAt(spaces, widthBeforeSpaces, line);
        } else {
          BreakAt(here, width, line);
        }
        return true;
      }
    }
    width += advance;
  }
  line = {text_.substr(start), width * scale_};
  done_ = true;
  return true;
}

void TextLayout::BreakAt(std::size_t end, float bakeWidth, Line& line) {
  line = {text_.substr(next_, end - next_), bakeWidth * scale_};
  next_ = end;
  while (next_ < text_.size() && text_[next_] == ' ') ++next_;
  if (next_ < text_.size() && text_[next_] == '\n') {
    ++next_;
  } else if (next_ == text_.size()) {
    // Only spaces were left, and they make no line of their own.
    done_ = true;
  }
}

int TextLayout::CountLines(const BakedFont& font, std::string_view text, float scale, float maxWidth) {
  TextLayout layout(font, text, scale, maxWidth);
  int count = 0;
  for (Line line; layout.Next(line);) ++count;
  return count;
}

}  // namespace engine
