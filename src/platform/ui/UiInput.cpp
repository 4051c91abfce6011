#include "platform/ui/UiInput.h"

#include <algorithm>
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
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  // The hit targets of each canvas are the live buttons under it, the one last in tree order first.
  const std::vector<Component*>& buttons = runtime.Scene().AllInTreeOrder<Button>();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const SceneObject& root = (*canvas)->Object();
    for (auto component = buttons.rbegin(); component != buttons.rend(); ++component) {
      Button* button = ComponentType::Cast<Button>(*component);
      const SceneObject& object = button->Object();
      if (!object.ActiveInTree() || !button->IsLive() || !SceneTree::IsWithin(object, root)) continue;
      if (!FadeGroup::EffectiveBlocksTaps(object)) continue;
      const UiRect* rect = object.FindComponent<UiRect>();
      if (!rect) continue;
      const std::optional<Rect> onScreen = rect->ScreenRect();
      if (onScreen && onScreen->Contains(screenPoint)) return button;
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
