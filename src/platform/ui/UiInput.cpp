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

// The rank of the top-most live canvas that `object` lies under, or none.
std::optional<CanvasRank> TopCanvasOver(const std::vector<Component*>& canvases, const SceneObject& object) {
  std::optional<CanvasRank> top;
  for (std::size_t i = 0; i < canvases.size(); ++i) {
    const Canvas* canvas = ComponentType::Cast<Canvas>(canvases[i]);
    if (!canvas->Object().ActiveInTree() || !canvas->IsLive() || !SceneTree::IsWithin(object, canvas->Object())) continue;
    const CanvasRank rank{canvas->SortingOrder(), i};
    if (!top || *top < rank) top = rank;
  }
  return top;
}

}  // namespace

void UiInput::Install(Runtime& runtime) {
  auto& interceptors = runtime.GetInput().TapInterceptors();
  if (interceptors.Has(&UI_BUTTONS)) return;
  interceptors.Add(&UI_BUTTONS, [&runtime](Vector3 point) { return HandleTap(runtime, point); });
}

Button* UiInput::ButtonAt(Runtime& runtime, Vector3 screenPoint) {
  const std::vector<Component*>& canvases = runtime.Scene().AllInTreeOrder<Canvas>();
  const std::vector<Component*>& buttons = runtime.Scene().AllInTreeOrder<Button>();
  // A button under the point is reached through the top-most canvas it lies under; of the buttons of one
  // canvas, the one last in tree order is on top. Each button is hit-tested once, whatever the canvases.
  Button* hit = nullptr;
  std::optional<CanvasRank> hitRank;
  for (auto component = buttons.rbegin(); component != buttons.rend(); ++component) {
    Button* button = ComponentType::Cast<Button>(*component);
    const SceneObject& object = button->Object();
    if (!object.ActiveInTree() || !button->IsLive() || !FadeGroup::EffectiveBlocksTaps(object)) continue;
    const UiRect* rect = object.FindComponent<UiRect>();
    if (!rect) continue;
    const std::optional<Rect> onScreen = rect->ScreenRect();
    if (!onScreen || !onScreen->Contains(screenPoint)) continue;
    const std::optional<CanvasRank> rank = TopCanvasOver(canvases, object);
    if (rank && (!hitRank || *hitRank < *rank)) {
      hit = button;
      hitRank = rank;
    }
  }
  return hit;
}

bool UiInput::HandleTap(Runtime& runtime, Vector3 screenPoint) {
  Button* button = ButtonAt(runtime, screenPoint);
  if (!button) return false;
  button->Click();
  return true;
}

}  // namespace engine
