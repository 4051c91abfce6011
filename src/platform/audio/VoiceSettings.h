#pragma once

namespace engine {

// How one output voice is to sound.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;

  bool operator==(const VoiceSettings&) const = default;
};

}  // namespace engine
