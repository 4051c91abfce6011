#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Vector3.h"

namespace engine {
class Runtime;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace brinewick {

// The menu's pieces that several of its panels share.
class MenuPanels {
 public:
  // A board ("Board") in the middle of a dimmed screen that takes every tap; returns the sheet, which is
  // what shows and hides the panel.
  static engine::SceneObject& Sheet(engine::Runtime& runtime, const char* name, engine::SceneObject& canvas,
                                    const char* picture, float width, float height);
  // A purchase's panel: a hidden sheet whose board has an empty "Title" and "Price_Txt", the confirm
  // plate (`key`) and the close button. Returns the sheet.
  static engine::SceneObject& Purchase(engine::Runtime& runtime, const char* name, engine::SceneObject& canvas,
                                       const char* confirmName, std::string_view key, std::function<void()> onConfirm);
  // The not-enough-coins warning, resting where it drops in.
  static engine::SceneObject& Warning(engine::Runtime& runtime, const char* name, engine::SceneObject& canvas);
  // A labelled plate button: "primary" green for the choice that spends or acts, else teal.
  static engine::SceneObject& Plate(engine::Runtime& runtime, const char* name, engine::SceneObject& parent,
                                    std::string_view key, engine::Vector3 at, bool primary,
                                    std::function<void()> onClick);
  // The round close button over a board's corner.
  static engine::SceneObject& Close(engine::Runtime& runtime, engine::SceneObject& board, engine::Vector3 at,
                                    std::function<void()> onClick);
  // Keeps a balance on one line in its frame: a long number is drawn smaller.
  static void FitBalance(engine::TextLabel& label);
  // A coin frame ("Coins") whose "Balance" repeats `money`, for a panel that hides the menu's own.
  static engine::SceneObject& Balance(engine::Runtime& runtime, engine::SceneObject& parent, engine::Vector3 at,
                                      engine::TextLabel& money);
  // Hides `panel` while it lives.
  static std::function<void()> Hide(engine::SceneObject& panel);
};

}  // namespace brinewick
