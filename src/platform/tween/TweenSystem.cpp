#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Log.h"

namespace engine {
namespace {

// An empty weak_ptr (no token given) reads as expired too; only a token that once held an object counts.
bool HoldsToken(const std::weak_ptr<const void>& life) {
  const std::weak_ptr<const void> none;
  return none.owner_before(life) || life.owner_before(none);
}

}  // namespace

TweenSystem::Id TweenSystem::Add(Tween tween) {
  Entry entry;
  entry.tween = std::move(tween);
  entry.tween.end.size = std::clamp(entry.tween.end.size, 1, TweenValue::MAX_COMPONENTS);
  entry.id = nextId++;
  entry.hasLife = HoldsToken(entry.tween.life);
  entry.delayLeft = entry.tween.delay;
  const Id id = entry.id;
  (stepping ? added : entries).push_back(std::move(entry));
  return id;
}

void TweenSystem::Advance(float dt) {
  if (stepping) {
    Log::Error("TweenSystem::Advance called from a tween callback; ignored");
    return;
  }
  if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
  // Adds during the loop go to `added` and cancels only mark, so `entries` stays put while callbacks run.
  stepping = true;
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) Step(entries[i], dt);
  stepping = false;
  for (Entry& entry : added) entries.push_back(std::move(entry));
  added.clear();
  RemoveEnded();
}

void TweenSystem::Step(Entry& entry, float dt) {
  if (!Running(entry)) {
    entry.alive = false;
    return;
  }
  if (entry.paused) return;
  float moveTime = dt;
  if (!entry.started) {
    entry.delayLeft -= dt;
    if (entry.delayLeft > 0.0f) return;
    moveTime = -entry.delayLeft;  // the part of this frame after the delay ran out
    entry.started = true;
    if (entry.tween.getStart) {
      const TweenValue start = entry.tween.getStart();
      if (!Running(entry)) return;
      entry.tween.start = start;
    }
  }
  TweenValue value;
  const bool finished = Move(entry, moveTime, value);
  Emit(entry, value, finished);
}

bool TweenSystem::Move(Entry& entry, float dt, TweenValue& value) {
  const Tween& tween = entry.tween;
  if (!(tween.duration > 0.0f)) {
    value = tween.end;
    return true;
  }
  const bool forever = tween.pingPongLoops < 0;
  const std::int64_t legs = tween.pingPongLoops > 0 ? 2 * static_cast<std::int64_t>(tween.pingPongLoops) : 1;
  // Whole legs passed this frame are counted in one go, so a long frame cannot stall on short legs.
  const double duration = tween.duration;
  double legTime = static_cast<double>(entry.legTime) + dt;
  if (legTime >= duration) {
    double passed = std::floor(legTime / duration);
    double rest = legTime - passed * duration;
    if (rest < 0.0) {
      passed -= 1.0;
      rest += duration;
    } else if (rest >= duration) {
      passed += 1.0;
      rest -= duration;
    }
    if (!forever && passed >= static_cast<double>(legs - entry.leg)) {
      // An even number of legs comes back to the start.
      value = tween.end;
      if (legs % 2 == 0) {
        for (int i = 0; i < value.size; ++i) value[i] = tween.start[i];
      }
      return true;
    }
    entry.leg = forever ? (entry.leg + static_cast<std::int64_t>(std::fmod(passed, 2.0))) % 2
                        : entry.leg + static_cast<std::int64_t>(passed);
    legTime = rest;
  }
  entry.legTime = static_cast<float>(legTime);
  const float progress = std::min(entry.legTime / tween.duration, 1.0f);
  const bool back = entry.leg % 2 == 1;
  value = TweenValue::Lerp(tween.start, tween.end, EvaluateEase(tween.ease, back ? 1.0f - progress : progress));
  return false;
}

void TweenSystem::Emit(Entry& entry, const TweenValue& value, bool finished) {
  // Any callback may cancel this tween or destroy its object; stop calling as soon as one does.
  if (entry.tween.set) {
    entry.tween.set(value);
    if (!Running(entry)) return;
  }
  if (entry.tween.onStep) {
    entry.tween.onStep(value);
    if (!Running(entry)) return;
  }
  if (finished) {
    entry.alive = false;
    if (entry.tween.onComplete) entry.tween.onComplete();
  }
}

bool TweenSystem::Running(const Entry& entry) {
  return entry.alive && !(entry.hasLife && entry.tween.life.expired());
}

void TweenSystem::RemoveEnded() {
  // A callback's captured state may touch this system from its destructor, so no callback is destroyed
  // while entries is being compacted: they are moved out first and released afterwards.
  for (Entry& entry : entries) {
    if (!Running(entry)) {
      entry.alive = false;
      released.push_back(std::move(entry.tween));
    }
  }
  std::erase_if(entries, [](const Entry& entry) { return !entry.alive; });
  std::vector<Tween> releasing;
  releasing.swap(released);
  releasing.clear();
  if (released.empty()) released.swap(releasing);  // keep the storage for the next frame
}

bool TweenSystem::Cancel(Id id) {
  for (std::vector<Entry>* list : {&entries, &added}) {
    for (Entry& entry : *list) {
      if (entry.id != id) continue;
      if (!Running(entry)) return false;
      entry.alive = false;
      if (!stepping) RemoveEnded();
      return true;
    }
  }
  return false;
}

int TweenSystem::CancelOwner(const void* owner) {
  if (owner == nullptr) return 0;
  int cancelled = 0;
  for (std::vector<Entry>* list : {&entries, &added}) {
    for (Entry& entry : *list) {
      if (entry.tween.owner == owner && Running(entry)) {
        entry.alive = false;
        ++cancelled;
      }
    }
  }
  if (cancelled > 0 && !stepping) RemoveEnded();
  return cancelled;
}

bool TweenSystem::IsTweening(const void* owner) const {
  if (owner == nullptr) return false;
  for (const std::vector<Entry>* list : {&entries, &added}) {
    for (const Entry& entry : *list) {
      if (entry.tween.owner == owner && Running(entry)) return true;
    }
  }
  return false;
}

void TweenSystem::PauseAll() {
  for (std::vector<Entry>* list : {&entries, &added}) {
    for (Entry& entry : *list) entry.paused = true;
  }
}

void TweenSystem::ResumeAll() {
  for (std::vector<Entry>* list : {&entries, &added}) {
    for (Entry& entry : *list) entry.paused = false;
  }
}

int TweenSystem::Count() const {
  int count = 0;
  for (const std::vector<Entry>* list : {&entries, &added}) {
    count += static_cast<int>(std::count_if(list->begin(), list->end(), Running));
  }
  return count;
}

}  // namespace engine
