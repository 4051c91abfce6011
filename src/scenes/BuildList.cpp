/*
 * Installs the English captions, then gives the runtime one builder per scene name; "Game" and
 * "Mystery" share the match builder.
 */
#include "scenes/BuildList.h"

#include "platform/loop/Runtime.h"
#include "scenes/EnglishCaptions.h"
#include "scenes/IntroScene.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"
#include "scenes/TutorialScene.h"

namespace brinewick {

void BuildList::Register(engine::Runtime& runtime, const AppHooks& hooks) {
  EnglishCaptions::Install();
  runtime.RegisterScene(INTRO, IntroScene::Build);
  // Captures a copy of the hooks, because the default argument is a temporary that is gone before
  // the menu is built.
  runtime.RegisterScene(MENU, [hooks](engine::Runtime& r) { MenuScene::Build(r, hooks); });
  runtime.RegisterScene(GAME, MatchScene::Build);
  runtime.RegisterScene(MYSTERY, MatchScene::Build);
  runtime.RegisterScene(TUTORIAL, TutorialScene::Build);
}

}  // namespace brinewick
