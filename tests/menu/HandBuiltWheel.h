#pragma once

#include "menu/FortuneWheelManager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace menutest {

// The wheel as a menu scene lays it out, without art: the spin button, the rotating circle, the coins
// label, the backdrop (off until a spin), the prize popup (inactive) and the countdown.
inline brinewick::FortuneWheelManager& AddWheel(engine::Runtime& r, engine::SceneObject& canvas, float msToWait) {
  engine::SceneObject& root = r.CreateObject("FortuneWheel", &canvas);
  brinewick::FortuneWheelManager& wheel = root.AddComponent<brinewick::FortuneWheelManager>();
  wheel.msToWait = msToWait;
  // Off until the wheel finds the wait over, a video ready and the server time in.
  wheel.TurnButton = &r.CreateObject("TurnButton", &root).AddComponent<engine::Button>();
  wheel.TurnButton->SetInteractable(false);
  wheel.Circle = &r.CreateObject("Circle", &root);
  wheel.CoinsDeltaText = &r.CreateObject("CoinsDelta", &root).AddComponent<engine::TextLabel>();
  wheel.backgroundImage = &r.CreateObject("Backdrop", &root).AddComponent<engine::Image>();
  wheel.backgroundImage->SetEnabled(false);
  wheel.popupVincita = &r.CreateObject("PopupVincita", &root);
  wheel.coinsAmount = &r.CreateObject("CoinsAmount", wheel.popupVincita).AddComponent<engine::TextLabel>();
  wheel.popupVincita->SetActive(false);
  wheel.wheelTimer = &r.CreateObject("WheelTimer", &root).AddComponent<engine::TextLabel>();
  return wheel;
}

}  // namespace menutest
