/*
 * Clamps on write, so readers of the fill amount needn't.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Clamp01.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

}  // namespace engine
