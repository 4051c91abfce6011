#pragma once

namespace engine {
class Runtime;
}

namespace brinewick {

class FadeController;

// The fader of a scene: a black curtain over everything but the platform's overlays, faded out when the
// scene starts and in before the next one loads.
class SceneFader {
 public:
  static constexpr float FADE_SECONDS = 0.5f;
  static constexpr int SORTING_ORDER = 30000;
  static constexpr const char* NAME = "Fader";

  static FadeController& Add(engine::Runtime& runtime);
};

}  // namespace brinewick
