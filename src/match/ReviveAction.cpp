/*
 * Starts a rewarded video with itself as the receiver, so the reward comes back through
 * RewardAction to the match.
 */
#include "match/ReviveAction.h"

#include "match/LevelManager.h"
#include "platform/scene/Handle.h"
#include "services/AdsManager.h"

namespace brinewick {

void ReviveAction::StartAds() { AdsManager::instance->StartRewardAds(engine::HandleOf(*this)); }

void ReviveAction::RewardAction() { LevelManager::link->ReviveLife(); }

}  // namespace brinewick
