#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"

namespace engine {

bool Button::AcceptsClicks() const {
  return interactable_ && IsLive() && FadeGroup::EffectiveInteractable(Object()) && !Canvas::AnyHoldsTaps(GetRuntime());
}

void Button::AddClickHandler(HookOwner owner, std::function<void()> handler) {
  if (handler) handlers_.Add(std::move(owner), std::move(handler));
}

bool Button::Click() {
  if (!AcceptsClicks()) return false;
  // A handler may add handlers; they run from the next click on.
  handlers_.RunAll();
  return true;
}

}  // namespace engine
