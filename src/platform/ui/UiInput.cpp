#include "platform/ui/UiInput.h"

#include <cstddef>
#include <optional>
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

// A canvas's place in the tap order: higher sorting orders on top; of equal orders, the later in tree order.
struct CanvasRank {
  int sortingOrder;
  std::size_t treeIndex;
  bool operator<(const CanvasRank& other) const {
    return sortingOrder != other.sortingOrder ? sortingOrder < other.sortingOrder : treeIndex < other.treeIndex;
  }
};

// The index of the top-most live canvas ranked below `above` (any, when null), or none.
std::optional<std::size_t> NextCanvasDown(const std::vector<Component*>& canvases, const CanvasRank* above) {
  std::optional<std::size_t> best;
  CanvasRank bestRank{};
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    const Canvas* canvas = ComponentType::Cast<Canvas>(canvases[i]);
    if (!canvas->Object().ActiveInTree() || !canvas->IsLive()) continue;
    const CanvasRank rank{canvas->SortingOrder(), i};
    if (above && !(rank < *above)) continue;
    if (!best || bestRank < rank) {
      best = i;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace

void UiInput::Install(Runtime& runtime) {
  auto& interceptors = runtime.GetInput().TapInterceptors();
  if (interceptors.Has(&UI_BUTTONS)) return;
  interceptors.Add(&UI_BUTTONS, [&runtime](Vector3 point) { return HandleTap(runtime, point); });
}

Button* UiInput::ButtonAt(Runtime& runtime, Vector3 screenPoint) {
  const std::vector<Component*>& canvases = runtime.Scene().AllInTreeOrder<Canvas>();
  // The hit targets of each canvas are the live buttons under it, the one last in tree order first.
  const std::vector<Component*>& buttons = runtime.Scene().AllInTreeOrder<Button>();
  std::optional<CanvasRank> above;
  while (const std::optional<std::size_t> index = NextCanvasDown(canvases, above ? &*above : nullptr)) {
    const Canvas& canvas = *ComponentType::Cast<Canvas>(canvases[*index]);
    above = CanvasRank{canvas.SortingOrder(), *index};
    const SceneObject& root = canvas.Object();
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
