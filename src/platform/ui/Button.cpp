#include "platform/ui/Button.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"

namespace engine {

bool Button::AcceptsClicks() const {
  return interactable_ && IsLive() && FadeGroup::EffectiveInteractable(Object()) && !Canvas::AnyHoldsTaps(GetRuntime());
}

void Button::AddClickHandler(std::function<void()> handler) {
  if (!handler) return;
  handlers_.push_back({false, {}, std::move(handler)});
}

void Button::AddClickHandler(Handle<Component> owner, std::function<void()> handler) {
  if (!handler) return;
  handlers_.push_back({true, std::move(owner), std::move(handler)});
}

bool Button::Click() {
  if (!AcceptsClicks()) return false;
  // A handler may add handlers; they run from the next click on.
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& handler : handlers) {
    if (!handler.owned || handler.owner) handler.call();
  }
  return true;
}

}  // namespace engine
