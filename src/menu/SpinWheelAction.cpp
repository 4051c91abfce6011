/*
 * Starts a reward video, passing a handle to itself, and spins the wheel when RewardAction is
 * called.
 */
#include "menu/SpinWheelAction.h"

#include "menu/FortuneWheelManager.h"
#include "platform/scene/Handle.h"
#include "services/AdsManager.h"

namespace brinewick {

void SpinWheelAction::StartAds() { AdsManager::instance->StartRewardAds(engine::HandleOf(*this)); }

void SpinWheelAction::RewardAction() { FortuneWheelManager::SpinAfterVideo(*this); }

}  // namespace brinewick
