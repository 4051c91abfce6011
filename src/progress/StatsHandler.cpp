/*
 * Fills one statistics line a single time, at creation, by choosing a counter from the shared
 * Stats instance and writing it as decimal text.
 */
#include "progress/StatsHandler.h"

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "progress/Stats.h"

namespace brinewick {

void StatsHandler::Created() {
  engine::SceneObject* child = Object().FindChild("stat_val");
  statText = child ? child->FindComponent<engine::TextLabel>() : nullptr;
  // A missing child, a child without a label or a Stats not yet created all leave the label's text
  // alone, so Stats has to exist before the panel does.
  if (!statText || !Stats::instance) return;
  const Stats& stats = *Stats::instance;
  // Needs no initial value: each case assigns it and the default returns before it is read.
  std::int32_t shown;
  switch (value) {
    case StatValue::PIRATI_SALVATI: shown = stats.pirateSaved; break;
    case StatValue::PIRATI_PERSI: shown = stats.pirateDead; break;
    case StatValue::PARTITE_GIOCATE: shown = stats.matchPlayed; break;
    case StatValue::PARTITE_VINTE: shown = stats.victoryNum; break;
    case StatValue::PARTITE_PERSE: shown = stats.gameoverNum; break;
    case StatValue::POWERUP_PRESI: shown = stats.powerupTaked; break;
    case StatValue::DENARO_TOTALE: shown = stats.totalMoneyEarned; break;
    default: return;  // a value outside the table leaves the text as it is
  }
  statText->SetText(std::to_string(shown));
}

}  // namespace brinewick
