#pragma once

namespace brinewick {

// The game's captions in English, by text key: the texts every scene shows until a language is chosen.
class EnglishCaptions {
 public:
  // Adds them to the captions' English table; again is harmless.
  static void Install();
};

}  // namespace brinewick
