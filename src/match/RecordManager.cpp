/*
 * Follows the match's rescue count and raises the shown record as soon as it is passed. The new
 * value stays in this component until RefreshLeaderboard stores and submits it.
 */
#include "match/RecordManager.h"

#include "match/LevelManager.h"
#include "platform/text/Culture.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/TextLabel.h"
#include "progress/Stats.h"
#include "services/MyGameServices.h"

namespace brinewick {

void RecordManager::Created() {
  record = Stats::instance->mysteryRecord;
  ShowRecord();
  isNewRecord = false;
}

void RecordManager::Update(float) {
  const LevelManager* rules = LevelManager::link;
  // Equalling the record is not enough: with a record of 40, the 41st rescue is the first to
  // count.
  if (!rules || rules->pirateTaked <= record) return;
  record = rules->pirateTaked;
  ShowRecord();
  isNewRecord = true;
}

void RecordManager::ShowRecord() { recordText->SetText(engine::NumberFormat::Integer(record, engine::Culture::Current())); }

void RecordManager::RefreshLeaderboard() {
  if (!isNewRecord) return;
  Stats::instance->mysteryRecord = record;
  if (MyGameServices::instance) MyGameServices::instance->SetNewRecordLeaderboard(record);
}

}  // namespace brinewick
