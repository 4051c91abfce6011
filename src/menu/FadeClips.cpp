/*
 * Registers animator states that turn clip time into curtain alpha, with both fade-outs ending in
 * the fader's LoadScene.
 */
#include "menu/FadeClips.h"

#include "menu/FadeController.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Animator.h"
#include "platform/ui/FadeGroup.h"

namespace brinewick {

void FadeClips::AddTo(engine::Animator& animator, engine::FadeGroup& curtain, FadeController& fader, float seconds) {
  // The lambdas stay in the animator after this call returns, so they hold handles and test them
  // on each use instead of keeping bare references to the curtain and fader.
  const engine::Handle<engine::FadeGroup> group = engine::HandleOf(curtain);
  const engine::Handle<FadeController> next = engine::HandleOf(fader);
  const auto fadeIn = [group](float t) {
    if (group) group->SetAlpha(1 - t);
  };
  const auto fadeOut = [group](float t) {
    if (group) group->SetAlpha(t);
  };
  const auto load = [next] {
    if (next) next->LoadScene();
  };
  for (const char* name : {"FadeIn", "FadeInGame"}) animator.AddState(name, {.duration = seconds, .sample = fadeIn});
  for (const char* name : {"FadeOut", "FadeOutGame"}) {
    animator.AddState(name, {.duration = seconds, .sample = fadeOut, .onEnd = load});
  }
}

}  // namespace brinewick
