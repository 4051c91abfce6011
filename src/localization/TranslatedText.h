#pragma once

#include <string>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

class LanguageManager;

// Shows the string under `param` in the text label on its object: when it becomes active, and on every
// frame in which a freshly loaded table is flagged.
class TranslatedText : public engine::Component {
 public:
  TranslatedText() = default;
  // With its key from the start: a text added outside a scene build becomes active at once.
  explicit TranslatedText(std::string key) : param(std::move(key)) {}

  engine::Handle<LanguageManager> lang;
  std::string param;

 protected:
  void Enabled() override;
  void Update(float seconds) override;

 private:
  void Refresh();
};

}  // namespace brinewick
