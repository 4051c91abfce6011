#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Random;
}

namespace brinewick {

class MatrixManager;
class Player;

// A simulated player: each frame it may tap the left or the right half of the screen once.
class Bot {
 public:
  enum class Tap { LEFT, RIGHT };

  virtual ~Bot() = default;
  virtual std::optional<Tap> Decide(const MatrixManager& grid, const Player& boats, engine::Random& random) = 0;
  // Whether it watches the revive video when the offer comes.
  virtual bool TakesRevive() const = 0;

  // "idle", "random" or "capable"; null for another name.
  static std::unique_ptr<Bot> Named(const std::string& name);
};

}  // namespace brinewick
