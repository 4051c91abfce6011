#pragma once

namespace engine {
class Animator;
class FadeGroup;
}  // namespace engine

namespace brinewick {

class FadeController;

// The four fade clips of a fader, over one curtain: the fade-ins take the curtain from opaque to clear,
// the fade-outs from clear to opaque and then load the fader's next scene.
class FadeClips {
 public:
  static void AddTo(engine::Animator& animator, engine::FadeGroup& curtain, FadeController& fader, float seconds);
};

}  // namespace brinewick
