#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/HookList.h"
#include "platform/scene/HookOwner.h"

namespace engine {

// A tappable UI object: taps inside the UiRect on the same object call its click handlers, in the order
// they were added. It needs a UiRect under a Canvas to be tapped; UiInput does the hit-testing.
class Button : public Component {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Whether a click would call the handlers now: active and enabled, interactable itself and under
  // interactable canvas groups only, and no canvas of the scene holding taps.
  bool AcceptsClicks() const;

  // The handler is called only while `owner` lives (the button itself, for one that lasts as long as
  // the button). An empty handler is not added.
  void AddClickHandler(HookOwner owner, std::function<void()> handler);

  // What a tap on the button does: calls the handlers in order when AcceptsClicks(). Returns whether
  // it did.
  bool Click();

 private:
  bool interactable_ = true;
  HookList<void()> handlers_;
};

}  // namespace engine
