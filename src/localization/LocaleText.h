#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace brinewick {

// Sets the text label on its object once, when it starts, to the locale entry under `TextId`, or to the
// device's lower-case language code for "ISOCode". A key the table lacks is logged and the label
// keeps its authored text.
class LocaleText : public engine::Component {
 public:
  static constexpr const char* ISO_CODE = "ISOCode";

  std::string TextId;

 protected:
  void Started() override;
};

}  // namespace brinewick
