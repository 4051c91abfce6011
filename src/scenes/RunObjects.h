#pragma once

namespace engine {
class Runtime;
}

namespace brinewick {

// The objects that live for the whole run (game services, statistics, the progress store, the sound
// player, the advertising front end) and the analytics front end, in the order they must start. Every
// first scene builds them; later copies destroy themselves.
class RunObjects {
 public:
  static void Build(engine::Runtime& runtime);
};

}  // namespace brinewick
