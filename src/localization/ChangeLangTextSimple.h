#pragma once

#include "localization/LocaleText.h"

namespace brinewick {

// The locale text placed on a basic text component. The engine draws every text with one label kind, so it
// behaves as LocaleText; the name is the one the scenes place.
class ChangeLangTextSimple : public LocaleText {};

}  // namespace brinewick
