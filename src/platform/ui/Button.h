#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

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

  // An empty handler is not added.
  void AddClickHandler(std::function<void()> handler);
  // The handler is called only while `owner` lives.
  void AddClickHandler(Handle<Component> owner, std::function<void()> handler);

  // What a tap on the button does: calls the handlers in order when AcceptsClicks(). Returns whether
  // it did.
  bool Click();

 private:
  struct Handler {
    bool owned;
    Handle<Component> owner;
    std::function<void()> call;
  };

  bool interactable_ = true;
  std::vector<Handler> handlers_;
};

}  // namespace engine
