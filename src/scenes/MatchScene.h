#pragma once

namespace engine {
class Runtime;
}

namespace brinewick {

// Builds a match scene, "Game" (a numbered level, chosen by the store's actualLevel) or "Mystery", with
// all its authored content. The run-long objects must already be alive (an earlier scene built them).
class MatchScene {
 public:
  static constexpr int CANVAS_SORTING_ORDER = 10;

  static void Build(engine::Runtime& runtime);
};

}  // namespace brinewick
