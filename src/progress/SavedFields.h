#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "progress/Level.h"
#include "progress/Perk.h"
#include "progress/RecordField.h"

namespace brinewick {

// The saved fields of the level and perk records, in the saved member order. The save codec and
// the JSON codec both walk these tables, so a field is named once.
struct SavedFields {
  using LevelField = RecordField<Level, std::int32_t, bool, float>;
  using PerkField = RecordField<Perk, std::optional<std::string>, std::int32_t, float, PerkType>;

  static constexpr std::array<LevelField, 8> LEVEL{{
      {"num", &Level::num},
      {"isUnlocked", &Level::isUnlocked},
      {"isCompleted", &Level::isCompleted},
      {"pirateTarget", &Level::pirateTarget},
      {"valueForPirate", &Level::valueForPirate},
      {"clockSpeed", &Level::clockSpeed},
      {"reward", &Level::reward},
      {"price", &Level::price},
  }};
  static constexpr std::array<PerkField, 7> PERK{{
      {"name", &Perk::name},
      {"description", &Perk::description},
      {"maxLevel", &Perk::maxLevel},
      {"actualLevel", &Perk::actualLevel},
      {"actualPrice", &Perk::actualPrice},
      {"actualSkillValue", &Perk::actualSkillValue},
      {"type", &Perk::type},
  }};
};

}  // namespace brinewick
