#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brinewick {

// One power-up type as the scene configures it, shared by every object of that type.
struct Powerup {
  std::string name;   // "Life", "Clessidra" or "Diamond": the type key
  std::string image;  // picture
  float duration = 0;
  std::vector<std::function<void()>> startAction;
  std::vector<std::function<void()>> endAction;
};

}  // namespace brinewick
