#pragma once

namespace engine {
class Runtime;
}

namespace brinewick {

// The player's boats in their six slots, with their passengers, and the touches that move them.
class MatchBoats {
 public:
  static void Build(engine::Runtime& runtime);
};

}  // namespace brinewick
