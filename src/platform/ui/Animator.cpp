#include "platform/ui/Animator.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void Animator::AddState(std::string name, FrameClip clip) { states_[std::move(name)] = std::move(clip); }

void Animator::SetTrigger(const std::string& name) {
  if (!states_.contains(name)) {
    Log::Error("Animator on \"" + Object().Name() + "\" has no state for the trigger \"" + name + "\"");
    return;
  }
  Play(name);
}

void Animator::Play(const std::string& name) {
  state_ = name;
  elapsed_ = 0;
  playing_ = true;
  ++plays_;
}

// The default state's clip may be added after the animator is enabled, so it is looked up in Update.
void Animator::Enabled() {
  if (defaultState_.empty()) {
    playing_ = false;
  } else {
    Play(defaultState_);
  }
}

void Animator::Update(float seconds) {
  if (!playing_) return;
  const auto found = states_.find(state_);
  if (found == states_.end()) {
    Log::Error("Animator on \"" + Object().Name() + "\" has no clip for its default state \"" + state_ + "\"");
    playing_ = false;
    return;
  }
  const FrameClip& clip = found->second;
  const std::uint64_t play = plays_;
  elapsed_ += seconds;
  const bool last = elapsed_ >= clip.duration;
  if (clip.sample) clip.sample(last ? 1.0f : elapsed_ / clip.duration);
  if (!last || plays_ != play) return;  // not over yet, or the sampler set a trigger
  playing_ = false;
  const auto onEnd = clip.onEnd;  // kept alive even if the event re-authors this state
  if (onEnd) onEnd();
}

}  // namespace engine
