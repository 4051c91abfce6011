/*
 * Asks the runtime to load the "Menu" scene.
 */
#include "menu/enterToMenu.h"

#include "platform/loop/Runtime.h"

namespace brinewick {

void enterToMenu::enter() { GetRuntime().LoadScene("Menu"); }

}  // namespace brinewick
