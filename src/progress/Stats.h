#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace brinewick {

// The eight lifetime counters, loaded once per run from stored settings and written back at the end of
// matches and on the way back to the menu.
class Stats : public engine::Component {
 public:
  static inline Stats* instance = nullptr;

  std::int32_t pirateSaved = 0;
  std::int32_t pirateDead = 0;
  std::int32_t matchPlayed = 0;
  std::int32_t victoryNum = 0;
  std::int32_t gameoverNum = 0;
  std::int32_t powerupTaked = 0;
  std::int32_t totalMoneyEarned = 0;
  std::int32_t mysteryRecord = 0;

  void LoadStats();
  void SaveStats();

 protected:
  void Created() override;
  void Destroyed() override;
  // Leaving the app (to the background or quitting) keeps what the player earned since the last save.
  void ApplicationPaused(bool paused) override;
  void ApplicationQuitting() override;
};

}  // namespace brinewick
