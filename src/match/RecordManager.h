#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace engine {
class TextLabel;
}

namespace brinewick {

// The Mystery mode's personal record, shown during the match and submitted at game over.
class RecordManager : public engine::Component {
 public:
  engine::TextLabel* recordText = nullptr;
  std::int32_t record = 0;
  bool isNewRecord = false;

  void RefreshLeaderboard();

 protected:
  void Created() override;
  void Update(float seconds) override;

 private:
  void ShowRecord();
};

}  // namespace brinewick
