#include "platform/sdk/GameServicesOverlay.h"

#include <algorithm>

#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace engine {
namespace {

constexpr float PANEL_WIDTH = 940;
constexpr float PANEL_HEIGHT = 1500;
constexpr int TITLE_SIZE = 80;
constexpr int LINE_SIZE = 44;
constexpr float LINE_SPACING = 64;
constexpr std::size_t MAX_LINES = 16;

TextLabel& AddLabel(Runtime& runtime, SceneObject& parent, const char* name, std::string text, Vector3 position,
                    int size) {
  SceneObject& object = runtime.CreateObject(name, &parent);
  object.GetTransform().SetLocalPosition(position);
  object.AddComponent<UiRect>(PANEL_WIDTH - 80, static_cast<float>(size) * 1.4f);
  TextLabel& label = object.AddComponent<TextLabel>(std::move(text));
  label.SetFontSize(size);
  label.SetColor(Color::White());
  return label;
}

}  // namespace

GameServicesOverlay::GameServicesOverlay(Runtime& runtime, const std::string& title,
                                         const std::vector<std::string>& lines, std::function<void()> close)
    : runtime_(runtime) {
  SceneObject& root = runtime.CreateObject(ROOT_NAME);
  runtime.KeepAcrossLoads(root);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.SetSortingOrder(SORTING_ORDER);
  root_ = HandleOf(root);
  const Vector3 centre{Canvas::REFERENCE_WIDTH * 0.5f, Canvas::REFERENCE_HEIGHT * 0.5f, 0};

  // Wider than any screen's canvas area, so no tap reaches the game while the view is up.
  SceneObject& backdrop = runtime.CreateObject("Backdrop", &root);
  backdrop.GetTransform().SetLocalPosition(centre);
  backdrop.AddComponent<UiRect>(Canvas::REFERENCE_WIDTH * 4, Canvas::REFERENCE_HEIGHT * 4);
  backdrop.AddComponent<Image>().SetColor({0, 0, 0, 0.7f});
  backdrop.AddComponent<Button>().SetInteractable(false);

  SceneObject& panel = runtime.CreateObject("Panel", &root);
  panel.GetTransform().SetLocalPosition(centre);
  panel.AddComponent<UiRect>(PANEL_WIDTH, PANEL_HEIGHT);
  panel.AddComponent<Image>().SetColor({0.08f, 0.16f, 0.28f, 1});

  AddLabel(runtime, panel, "Title", title, {0, PANEL_HEIGHT * 0.5f - 110, 0}, TITLE_SIZE);
  const std::size_t shown = std::min(lines.size(), MAX_LINES);
  for (std::size_t i = 0; i < shown; ++i) {
    const float y = PANEL_HEIGHT * 0.5f - 260 - LINE_SPACING * static_cast<float>(i);
    AddLabel(runtime, panel, "Line", lines[i], {0, y, 0}, LINE_SIZE);
  }
  if (lines.empty()) AddLabel(runtime, panel, "Line", "Nothing yet", {0, 0, 0}, LINE_SIZE);

  SceneObject& closeObject = runtime.CreateObject("Close", &panel);
  closeObject.GetTransform().SetLocalPosition({0, -PANEL_HEIGHT * 0.5f + 120, 0});
  closeObject.AddComponent<UiRect>(420, 130);
  closeObject.AddComponent<Image>().SetColor({0.85f, 0.55f, 0.15f, 1});
  closeObject.AddComponent<TextLabel>("Close").SetFontSize(60);
  closeObject.AddComponent<Button>().AddClickHandler(std::move(close));
}

GameServicesOverlay::~GameServicesOverlay() {
  if (SceneObject* root = root_.Get()) {
    root->SetActive(false);  // takes no tap in the frames before the deferred destroy
    runtime_.Destroy(*root);
  }
}

}  // namespace engine
