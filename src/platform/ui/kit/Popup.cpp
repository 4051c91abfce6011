#include "platform/ui/kit/Popup.h"

#include <algorithm>
#include <utility>

#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/kit/UiBoxes.h"

namespace engine {
namespace {

// However the screen changes while the popup is up, its backdrop still covers it.
constexpr float BACKDROP_MARGIN = 4;

}  // namespace

Popup::Popup(Runtime& runtime, std::string name, int sortingOrder, Color backdrop) : runtime_(runtime) {
  SceneObject& root = UiBoxes::Canvas(runtime, std::move(name), sortingOrder);
  runtime.KeepAcrossLoads(root);
  root_ = HandleOf(root);

  const Canvas& canvas = *root.FindComponent<Canvas>();
  const Vector3 bottomLeft = canvas.ScreenToCanvas({0, 0, 0});
  topRight_ = canvas.ScreenToCanvas(
      {static_cast<float>(runtime.ScreenWidth()), static_cast<float>(runtime.ScreenHeight()), 0});
  centre_ = {(bottomLeft.x + topRight_.x) * 0.5f, (bottomLeft.y + topRight_.y) * 0.5f, 0};
  const float width = std::max(topRight_.x - bottomLeft.x, Canvas::REFERENCE_WIDTH) * BACKDROP_MARGIN;
  const float height = std::max(topRight_.y - bottomLeft.y, Canvas::REFERENCE_HEIGHT) * BACKDROP_MARGIN;
  UiBoxes::Plain(runtime, "Backdrop", &root, backdrop, centre_, width, height)
      .AddComponent<Button>()
      .SetInteractable(false);
}

Popup::~Popup() {
  if (SceneObject* root = root_.Get()) {
    // Off at once, so its buttons take no tap in the frames before the deferred destroy.
    root->SetActive(false);
    runtime_.Destroy(*root);
  }
}

}  // namespace engine
