#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace brinewick {

class LanguageManager;

// Fills the drop-down list on its object with the strings of `OptionsKeys`, when it starts and once
// for each freshly loaded table.
class TranslatedDropdownOption : public engine::Component {
 public:
  bool updated = false;
  engine::Handle<LanguageManager> lang;
  std::vector<std::string> OptionsKeys;
  std::vector<std::string> TranslatedKeys;

 protected:
  void Started() override;
  void Update(float seconds) override;

 private:
  bool HasReader() const;
  void Rebuild();
};

}  // namespace brinewick
