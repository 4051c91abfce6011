#pragma once

namespace engine {
class Canvas;
class Runtime;
class TextLabel;
}  // namespace engine

namespace brinewick {

class MenuManager;

// The perk shop on its own canvas, hidden until the menu shows it: one entry per perk, the balance
// (repeating the menu's `money`), the confirmation panel and its not-enough-coins warning.
class MenuShop {
 public:
  static engine::Canvas& Build(engine::Runtime& runtime, MenuManager& menu, engine::TextLabel& money);
};

}  // namespace brinewick
