/*
 * Builds text labels on the kit's boxes and styles them. Caption adds a key lookup and the binder
 * to what Text does, and Text leaves the styling to Restyle, so new and restyled labels follow the
 * same rules.
 */
#include "platform/ui/kit/UiLabels.h"

#include <utility>

#include "platform/loop/Runtime.h"
#include "platform/ui/kit/Captions.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/kit/UiBoxes.h"

namespace engine {

TextLabel& UiLabels::Caption(Runtime& runtime, std::string name, SceneObject* parent, std::string_view key,
                             Vector3 position, const LabelStyle& style) {
  TextLabel& label = Text(runtime, std::move(name), parent, Captions::Text(key), position, style);
  // Comes after the label is complete with its text and style, so the binder may change either
  // without being overwritten here.
  Captions::Bind(label, key);
  return label;
}

TextLabel& UiLabels::Text(Runtime& runtime, std::string name, SceneObject* parent, std::string text,
                          Vector3 position, const LabelStyle& style) {
  // The rect is one line tall: font size 56 gives 56 * 1.4 = 78.4 canvas pixels.
  SceneObject& object = UiBoxes::Box(runtime, std::move(name), parent, position, style.width,
                                     static_cast<float>(style.fontSize) * LINE_HEIGHT);
  TextLabel& label = object.AddComponent<TextLabel>(std::move(text));
  Restyle(label, style);
  return label;
}

void UiLabels::Restyle(TextLabel& label, const LabelStyle& style) {
  label.SetFontSize(style.fontSize);
  label.SetColor(style.color);
  label.SetAlignment(style.alignment);
  // A label without a UiRect still takes the font, colour and alignment. Its text and outline are
  // left alone.
  if (auto* rect = label.Object().FindComponent<UiRect>()) {
    rect->SetSize(style.width, static_cast<float>(style.fontSize) * LINE_HEIGHT);
  }
}

}  // namespace engine
