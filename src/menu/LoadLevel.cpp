/*
 * Forwards two button taps straight to the runtime, without a fade.
 */
#include "menu/LoadLevel.h"

#include "platform/loop/Runtime.h"

namespace brinewick {

void LoadLevel::PlayButton() { GetRuntime().LoadScene(PLAY_SCENE); }

void LoadLevel::ReturnButton() { GetRuntime().LoadScene(RETURN_SCENE); }

}  // namespace brinewick
