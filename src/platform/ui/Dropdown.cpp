/*
 * Keeps the chosen index apart from the option texts and tells the change handlers when SetValue
 * alters it.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  options_.insert(options_.end(), texts.begin(), texts.end());
}

void Dropdown::SetValue(int index) {
  // An empty list gives last = 0, keeping the clamp bounds in order; with three options, index 7
  // becomes 2.
  const int last = std::max(0, static_cast<int>(options_.size()) - 1);
  const int clamped = std::clamp(index, 0, last);
  if (clamped == value_) return;
  value_ = clamped;
  const auto handlers = changeHandlers_;  // a handler may add handlers
  for (const auto& handler : handlers) handler(value_);
}

std::string Dropdown::Caption() const {
  return static_cast<std::size_t>(value_) < options_.size() ? options_[static_cast<std::size_t>(value_)] : std::string();
}

void Dropdown::AddChangeHandler(std::function<void(int value)> handler) {
  changeHandlers_.push_back(std::move(handler));
}

}  // namespace engine
