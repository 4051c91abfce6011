#pragma once

#include <cstdint>
#include <vector>

#include "platform/tween/Tween.h"

namespace engine {

// Runs tweens on game time; the runtime calls Advance once per frame with the frame's duration.
//
// Callbacks (getStart, set, onStep, onComplete) may add and cancel tweens, their own included, while
// Advance runs. A tween added during Advance does not move in that frame: it first moves on the next
// Advance. A tween cancelled during Advance gets no further call, even later in the same frame.
// Tweens advance in the order they were added, so of two tweens driving one value the newer one wins.
// Storage is reused between frames: Advance itself does not allocate once the tween count is steady.
class TweenSystem {
 public:
  using Id = std::uint64_t;  // never 0, never reused

  Id Add(Tween tween);
  // dt is game time in seconds; a negative or non-finite dt counts as 0.
  void Advance(float dt);

  // Both end tweens without calling their completion callback. Cancel returns whether id was running;
  // CancelOwner returns how many tweens it ended (a nullptr owner matches nothing).
  bool Cancel(Id id);
  int CancelOwner(const void* owner);

  // Whether a tween of this owner has not yet ended (waiting out its delay and paused ones count).
  bool IsTweening(const void* owner) const;

  // PauseAll pauses every tween that exists now, delays included; tweens added afterwards run.
  // ResumeAll resumes every paused tween. Pausing is a flag, not a count.
  void PauseAll();
  void ResumeAll();

  // Tweens that have not ended yet.
  int Count() const;

 private:
  struct Entry {
    Tween tween;
    Id id = 0;
    bool hasLife = false;
    bool alive = true;
    bool paused = false;
    bool started = false;
    float delayLeft = 0.0f;
    std::int64_t leg = 0;  // legs finished so far (only its parity matters for FOREVER)
    float legTime = 0.0f;
  };

  void Step(Entry& entry, float dt);
  // Moves a started tween by dt; returns true when it has reached its final value.
  static bool Move(Entry& entry, float dt, TweenValue& value);
  void Emit(Entry& entry, const TweenValue& value, bool finished);
  static bool Running(const Entry& entry);
  void RemoveEnded();

  std::vector<Entry> entries;
  std::vector<Entry> added;     // added while stepping; joins entries once that frame's stepping is over
  std::vector<Tween> released;  // callbacks of ended tweens, destroyed only once entries is consistent
  Id nextId = 1;
  bool stepping = false;
};

}  // namespace engine
