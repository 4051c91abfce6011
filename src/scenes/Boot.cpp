#include "scenes/Boot.h"

#include "platform/loop/Runtime.h"
#include "scenes/BuildList.h"

namespace brinewick {

void Boot::Start(engine::Runtime& runtime, const AppHooks& hooks) {
  // A test fixture registers the list first when it swaps one of the scenes for a stand-in.
  if (!runtime.HasScene(BuildList::INTRO)) BuildList::Register(runtime, hooks);
  runtime.LoadScene(BuildList::INTRO);
}

}  // namespace brinewick
