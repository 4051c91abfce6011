#pragma once

#include <string>
#include <string_view>

namespace engine {

// Every text the game may show from now on, so that the renderer bakes the glyphs they hold: the current
// language's texts (its table and locale, joined), which a new language replaces, and lasting texts shown
// whatever the language (each language's own name). The version moves on with each change; the renderer
// re-bakes when it sees a new one.
class ShownTexts {
 public:
  void Set(std::string_view texts) {
    current_ = texts;
    ++version_;
  }
  // Adds a text to the lasting ones unless it is there already.
  void AddLasting(std::string_view text) {
    if (lasting_.find(text) != std::string::npos) return;
    lasting_ += text;
    ++version_;
  }
  // The lasting texts, then the current language's.
  std::string Texts() const { return lasting_ + current_; }
  unsigned Version() const { return version_; }

 private:
  std::string current_;
  std::string lasting_;
  unsigned version_ = 0;
};

}  // namespace engine
