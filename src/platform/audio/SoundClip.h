#pragma once

#include <string>

namespace engine {

// A sound asset as sources refer to it: the output backend finds the samples by name; the length lets
// the headless state end one-shots and unlooped clips when they would fall silent.
struct SoundClip {
  std::string name;
  float duration = 0;  // seconds at pitch 1

  bool operator==(const SoundClip&) const = default;
};

}  // namespace engine
