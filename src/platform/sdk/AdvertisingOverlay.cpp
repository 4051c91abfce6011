#include "platform/sdk/AdvertisingOverlay.h"

#include <cmath>
#include <string>

#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace engine {
namespace {

constexpr float CLOSE_SIZE = 140;
constexpr float CLOSE_MARGIN = 40;
constexpr int COUNTDOWN_FONT_SIZE = 160;

}  // namespace

AdvertisingOverlay::AdvertisingOverlay(Runtime& runtime, std::function<void()> close) : runtime_(runtime) {
  SceneObject& root = runtime.CreateObject(ROOT_NAME);
  runtime.KeepAcrossLoads(root);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.SetSortingOrder(SORTING_ORDER);
  root_ = HandleOf(root);

  // The whole screen in canvas pixels, bars included, so no tap reaches the game.
  const Vector3 bottomLeft = canvas.ScreenToCanvas({0, 0, 0});
  const Vector3 topRight = canvas.ScreenToCanvas(
      {static_cast<float>(runtime.ScreenWidth()), static_cast<float>(runtime.ScreenHeight()), 0});
  const Vector3 centre{(bottomLeft.x + topRight.x) * 0.5f, (bottomLeft.y + topRight.y) * 0.5f, 0};

  SceneObject& backdrop = runtime.CreateObject("Backdrop", &root);
  backdrop.GetTransform().SetLocalPosition(centre);
  backdrop.AddComponent<UiRect>(topRight.x - bottomLeft.x, topRight.y - bottomLeft.y);
  backdrop.AddComponent<Image>().SetColor(Color::Black());
  backdrop.AddComponent<Button>().SetInteractable(false);

  SceneObject& countdown = runtime.CreateObject("Countdown", &root);
  countdown.GetTransform().SetLocalPosition(centre);
  countdown.AddComponent<UiRect>(Canvas::REFERENCE_WIDTH, static_cast<float>(COUNTDOWN_FONT_SIZE) * 1.5f);
  TextLabel& label = countdown.AddComponent<TextLabel>();
  label.SetColor(Color::White());
  label.SetFontSize(COUNTDOWN_FONT_SIZE);
  countdown_ = HandleOf(label);

  SceneObject& closeObject = runtime.CreateObject("Close", &root);
  closeObject.GetTransform().SetLocalPosition(
      {topRight.x - CLOSE_MARGIN - CLOSE_SIZE * 0.5f, topRight.y - CLOSE_MARGIN - CLOSE_SIZE * 0.5f, 0});
  closeObject.AddComponent<UiRect>(CLOSE_SIZE, CLOSE_SIZE);
  closeObject.AddComponent<Image>().SetColor(Color::White());
  closeObject.AddComponent<TextLabel>("X").SetFontSize(static_cast<int>(CLOSE_SIZE * 0.6f));
  closeObject.AddComponent<Button>().AddClickHandler(std::move(close));
  close_ = HandleOf(closeObject);
}

AdvertisingOverlay::~AdvertisingOverlay() {
  if (SceneObject* root = root_.Get()) {
    // Off at once, so its button takes no tap in the frames before the deferred destroy.
    root->SetActive(false);
    runtime_.Destroy(*root);
  }
}

void AdvertisingOverlay::Refresh(double secondsLeft, bool closeOffered) {
  if (TextLabel* label = countdown_.Get()) {
    label->SetText(std::to_string(static_cast<long long>(std::ceil(secondsLeft))));
  }
  if (SceneObject* close = close_.Get()) close->SetActive(closeOffered);
}

}  // namespace engine
