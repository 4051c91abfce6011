#pragma once

#include "platform/scene/Component.h"
#include "progress/StatValue.h"

namespace engine {
class TextLabel;
}

namespace brinewick {

// One line of the statistics panel: shows its counter, as it is when the panel is created, in the
// text of its child "stat_val".
class StatsHandler : public engine::Component {
 public:
  explicit StatsHandler(StatValue value) : value(value) {}

  StatValue value;
  engine::TextLabel* statText = nullptr;

 protected:
  void Created() override;
};

}  // namespace brinewick
