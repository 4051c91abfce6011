#pragma once

#include "localization/LocaleText.h"

namespace brinewick {

// The locale text placed on a text component. The engine draws every text with one label kind, so it
// behaves as LocaleText; the name is the one the scenes place.
class ChangeLangTextRich : public LocaleText {};

}  // namespace brinewick
