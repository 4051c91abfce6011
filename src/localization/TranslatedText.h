#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

class LanguageManager;

// Shows the string under `param` in the text label on its object: when it becomes active, and on every
// frame in which a freshly loaded table is flagged.
class TranslatedText : public engine::Component {
 public:
  engine::Handle<LanguageManager> lang;
  std::string param;

 protected:
  void Enabled() override;
  void Update(float seconds) override;

 private:
  void Refresh();
};

}  // namespace brinewick
