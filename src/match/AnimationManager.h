#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace brinewick {

class LevelManager;
class Player;
class SharkEnableColor;

// The frame-by-frame sprite animations of a match: idle shark and bucket man, rope pullers, the shark
// taking a fallen pirate (which freezes the match), the shore jumps (where a rescue is paid and
// counted) and the 3-2-1 countdown after a revive.
class AnimationManager : public engine::Component {
 public:
  static inline std::int32_t count = 0;  // ticks of the idle animations
  static constexpr float costanteShark = 0.02f;

  engine::Handle<Player> player;
  engine::Handle<LevelManager> lvMG;
  std::array<engine::SceneObject*, 2> bucketMan{};
  std::array<engine::SceneObject*, 2> pullerLeft{};
  std::array<engine::SceneObject*, 2> pullerRight{};
  std::array<engine::SceneObject*, 3> jumpManLeft{};
  std::array<engine::SceneObject*, 3> jumpManRight{};
  std::array<SharkEnableColor*, 6> shark{};
  std::array<engine::SceneObject*, 5> manInSea{};
  engine::SceneObject* countDown = nullptr;
  // Authored, optional: a screen-wide tint that flashes when a life is lost, shown only then.
  engine::Image* lossFlash = nullptr;
  static constexpr float LOSS_FLASH_SECONDS = 0.2f;
  static constexpr float LOSS_FLASH_ALPHA = 0.4f;
  std::int32_t contatore = 0;
  float sharkSpeed = 0;
  std::int32_t numCountDown = 3;
  bool isSharkDeath = false;  // the shark-death animation is running
  // Set by a scripted scene: shore jumps pay and count nothing and play no shore sound, and this hears
  // each jump end with its boat.
  std::function<void(std::string_view boat)> scriptedJumps;

  void BucketAnimation();
  void SharkAnimation();
  void PullerAnimation(std::string_view direction);
  void SharkDeathAnimation(int pos);
  void FrameShark();
  // Ends a running shark-death animation at once and silently: back to the idle shark, match unfrozen.
  void EndSharkDeathAnimation();
  void JumpManLeft(int playerPos, int xMin);
  void JumpManRight(int playerPos, int xMax);
  void VerifyJumpRescue();
  void AnimCountDown();

 protected:
  void Created() override;

 private:
  void FlashLoss();
  // A rescue counts against the quota in a numbered level, towards the score in the Mystery mode.
  void CountRescue();
  // The idle shark again, no pirate in the sea, the timer stopped and the match unfrozen.
  void FinishSharkDeath();
  // The jumper's three frames in order: `first` is shown when it starts, `last` is hidden at its end.
  engine::Routine JumpRoutine(std::string_view boat, engine::SceneObject* first, engine::SceneObject* second,
                              engine::SceneObject* last);
};

}  // namespace brinewick
