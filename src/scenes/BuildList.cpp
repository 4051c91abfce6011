#include "scenes/BuildList.h"

#include "platform/loop/Runtime.h"
#include "scenes/EnglishCaptions.h"
#include "scenes/MatchScene.h"
#include "scenes/RunObjects.h"

namespace brinewick {
namespace {

// Until the intro is built, it holds only the run objects; each program then goes on to a match.
void IntroPlaceholder(engine::Runtime& runtime) { RunObjects::Build(runtime); }

// Until the menu is built, it is empty: the desktop game starts the next match from it.
void MenuPlaceholder(engine::Runtime&) {}

}  // namespace

void BuildList::Register(engine::Runtime& runtime) {
  EnglishCaptions::Install();
  runtime.RegisterScene(INTRO, IntroPlaceholder);
  runtime.RegisterScene(MENU, MenuPlaceholder);
  runtime.RegisterScene(GAME, MatchScene::Build);
  runtime.RegisterScene(MYSTERY, MatchScene::Build);
}

}  // namespace brinewick
