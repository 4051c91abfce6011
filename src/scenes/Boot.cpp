#include "scenes/Boot.h"

#include "platform/loop/Runtime.h"
#include "scenes/BuildList.h"

namespace brinewick {

void Boot::Start(engine::Runtime& runtime) {
  BuildList::Register(runtime);
  runtime.LoadScene(BuildList::INTRO);
}

}  // namespace brinewick
