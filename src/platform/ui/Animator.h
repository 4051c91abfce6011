#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/ui/FrameClip.h"

namespace engine {

// Plays authored clips on triggers. Each state is a clip named after the trigger that enters it.
// SetTrigger starts that clip at once from its beginning, replacing the one playing (whose end event
// is then never called); a trigger with no clip is logged as an error and ignored. A clip that has
// ended leaves its last sample applied and the animator idle until the next trigger.
// Each time the animator becomes active it restarts its default state (none when empty).
// Clips advance by game time in Update, starting with the first update after the trigger.
class Animator : public Component {
 public:
  explicit Animator(std::string defaultState = "") : defaultState_(std::move(defaultState)) {}

  void AddState(std::string name, FrameClip clip);
  void SetTrigger(const std::string& name);

  // The state last entered, played or finished; empty before any.
  const std::string& CurrentState() const { return state_; }
  bool IsPlaying() const { return playing_; }

 protected:
  void Enabled() override;
  void Update(float seconds) override;

 private:
  void Play(const std::string& name);

  std::string defaultState_;
  std::map<std::string, FrameClip> states_;
  std::string state_;
  float elapsed_ = 0;
  bool playing_ = false;
  std::uint64_t plays_ = 0;  // counts Play calls, so Update sees a sampler or end event switch clips
};

}  // namespace engine
