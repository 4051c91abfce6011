#pragma once

#include <string>
#include <utility>

namespace engine {

// Every text the game may show from now on (its current language table and locale, joined), so that the
// renderer bakes the glyphs they hold; the version moves on with each change, and the renderer re-bakes
// when it sees a new one.
class ShownTexts {
 public:
  void Set(std::string texts) {
    texts_ = std::move(texts);
    ++version_;
  }
  const std::string& Texts() const { return texts_; }
  unsigned Version() const { return version_; }

 private:
  std::string texts_;
  unsigned version_ = 0;
};

}  // namespace engine
