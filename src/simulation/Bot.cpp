#include "simulation/Bot.h"

#include <cstdlib>

#include "match/MatrixManager.h"
#include "match/Player.h"
#include "platform/loop/Random.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {
namespace {

// Never touches the screen.
class IdleBot : public Bot {
 public:
  std::optional<Tap> Decide(const MatrixManager&, const Player&, engine::Random&) override { return std::nullopt; }
  bool TakesRevive() const override { return false; }
};

// Taps a random half now and then, a few times a second.
class RandomBot : public Bot {
 public:
  std::optional<Tap> Decide(const MatrixManager&, const Player&, engine::Random& random) override {
    if (random.Range(0, 20) != 0) return std::nullopt;
    return random.Range(0, 2) == 0 ? Tap::LEFT : Tap::RIGHT;
  }
  bool TakesRevive() const override { return false; }
};

// Chases the lowest pirate to the boat that serves its column, and rows passengers ashore when nothing
// is about to land.
class CapableBot : public Bot {
 public:
  std::optional<Tap> Decide(const MatrixManager& grid, const Player& boats, engine::Random&) override {
    const int target = TargetPosition(grid, boats);
    if (target > boats.playerOnePos) return Tap::RIGHT;
    if (target < boats.playerOnePos) return Tap::LEFT;
    return std::nullopt;
  }
  bool TakesRevive() const override { return true; }

 private:
  // The boat position that serves a column: "One" over 0 at 1, over 1 at 2; "Two" over 2 at 0, over 3 at 1.
  static int PositionFor(int column) {
    static constexpr int POSITIONS[] = {1, 2, 0, 1};
    return POSITIONS[column];
  }

  static bool IsPirate(const engine::SceneObject* cell) { return cell && cell->Tag() == "Pirate"; }

  static int TargetPosition(const MatrixManager& grid, const Player& boats) {
    // The most urgent pirates: the lowest row that holds any.
    for (int row = MatrixManager::ROWS - 1; row >= 0; --row) {
      int wanted = -1;
      for (int column = 0; column < MatrixManager::COLUMNS; ++column) {
        if (!IsPirate(grid.matrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])) continue;
        const bool full = !boats.GetIfBoatIsFree(column < 2 ? "One" : "Two");
        // A full boat cannot take it: empty that boat at its shore instead.
        const int position = full ? (column < 2 ? 0 : 2) : PositionFor(column);
        if (wanted < 0) wanted = position;
      }
      if (wanted < 0) continue;
      // With time to spare (two rows or more above the boats), unload first.
      const int rowsLeft = MatrixManager::ROWS - 1 - row;
      if (rowsLeft >= 2 + std::abs(wanted - boats.playerOnePos)) {
        if (boats.onBoardOne > 0 && boats.onBoardOne >= boats.onBoardTwo) return 0;
        if (boats.onBoardTwo > 0) return 2;
      }
      return wanted;
    }
    if (boats.onBoardOne > 0 && boats.onBoardOne >= boats.onBoardTwo) return 0;
    if (boats.onBoardTwo > 0) return 2;
    return 1;
  }
};

}  // namespace

std::unique_ptr<Bot> Bot::Named(const std::string& name) {
  if (name == "idle") return std::make_unique<IdleBot>();
  if (name == "random") return std::make_unique<RandomBot>();
  if (name == "capable") return std::make_unique<CapableBot>();
  return nullptr;
}

}  // namespace brinewick
