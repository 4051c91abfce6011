#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

class LanguageManager;

// A language button: at start it hides itself unless `nameItem` is the current language, and a click
// selects `Language` in the manager's own mode (packaged or web).
class FlagSelectLanguage : public engine::Component {
 public:
  std::string nameItem;
  engine::Handle<LanguageManager> lang;
  std::string Language;

 protected:
  void Started() override;
};

}  // namespace brinewick
