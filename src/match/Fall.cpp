/*
 * Holds a falling figure still for most of a tick and then sinks it: Created starts the wait,
 * WaitAndSlide sets shift at its end, and Update lowers the figure while shift is set and no
 * freeze runs.
 */
#include "match/Fall.h"

#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "platform/loop/Runtime.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {
namespace {

constexpr float SLIDE_SPEED = 0.7f;  // world units per second

}  // namespace

// A base tick of 1.4 s gives a 1.2 s wait, which leaves 0.2 s to slide about 0.14 units.
float Fall::SlideDelay() { return LevelManager::link->clockTime * 6 / 7; }

void Fall::Created() {
  if (GetRuntime().ActiveSceneName() == "Tutorial") {
    SetEnabled(false);
    return;
  }
  Ypos = Object().GetTransform().Position().y;
  timer = SlideDelay();
  FaiPartire();
}

void Fall::FaiPartire() {
  StopRoutines();
  StartRoutine(WaitAndSlide());
}

engine::Routine Fall::WaitAndSlide() {
  co_await engine::WaitSeconds(timer);
  if (!MatrixManager::isDeathAnimation) shift = true;
}

void Fall::Update(float seconds) {
  timer = SlideDelay();
  if (!shift || MatrixManager::isDeathAnimation) return;
  Ypos -= SLIDE_SPEED * seconds;
  engine::Transform& transform = Object().GetTransform();
  engine::Vector3 position = transform.Position();
  position.y = Ypos;
  transform.SetPosition(position);
}

}  // namespace brinewick
