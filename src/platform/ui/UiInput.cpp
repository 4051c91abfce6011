#include "platform/ui/UiInput.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/UiRect.h"

namespace engine {

namespace {
// The key that names the UI's buttons as the owner of their tap interceptor.
const char UI_BUTTONS = 0;
}  // namespace

void UiInput::Install(Runtime& runtime) {
  auto& interceptors = runtime.GetInput().TapInterceptors();
  if (interceptors.Has(&UI_BUTTONS)) return;
  interceptors.Add(&UI_BUTTONS, [&runtime](Vector3 point) { return HandleTap(runtime, point); });
}

Button* UiInput::ButtonAt(Runtime& runtime, Vector3 screenPoint) {
  std::vector<Canvas*> canvases = runtime.FindComponentsInScene<Canvas>();
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsLive(); });
  if (canvases.empty()) return nullptr;
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  // The hit targets: live buttons that take taps, each with its rect, in tree order.
  std::vector<std::pair<Button*, const UiRect*>> targets;
  for (Button* button : runtime.FindComponentsInScene<Button>()) {
    const SceneObject& object = button->Object();
    if (!button->IsLive() || !FadeGroup::EffectiveBlocksTaps(object)) continue;
    if (const UiRect* rect = object.FindComponent<UiRect>()) targets.emplace_back(button, rect);
  }
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const SceneObject& root = (*canvas)->Object();
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
      if (!SceneTree::IsWithin(target->first->Object(), root)) continue;
      const std::optional<Rect> onScreen = target->second->ScreenRect();
      if (onScreen && onScreen->Contains(screenPoint)) return target->first;
    }
  }
  return nullptr;
}

bool UiInput::HandleTap(Runtime& runtime, Vector3 screenPoint) {
  Button* button = ButtonAt(runtime, screenPoint);
  if (!button) return false;
  button->Click();
  return true;
}

}  // namespace engine
