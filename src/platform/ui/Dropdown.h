#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

// A drop-down list: option texts and the index of the chosen one. The options may be cleared and
// refilled (a translation does so) without losing the choice: only setting the value clamps it.
class Dropdown : public Component {
 public:
  const std::vector<std::string>& Options() const { return options_; }
  void ClearOptions() { options_.clear(); }
  void AddOptions(const std::vector<std::string>& texts);

  int Value() const { return value_; }
  // Clamped to the options (0 when there are none); the change handlers run, in order, when the
  // value changes.
  void SetValue(int index);
  // The chosen option's text, shown on the closed list; empty when the value is past the options.
  std::string Caption() const;

  void AddChangeHandler(std::function<void(int value)> handler);

 private:
  std::vector<std::string> options_;
  int value_ = 0;
  std::vector<std::function<void(int)>> changeHandlers_;
};

}  // namespace engine
