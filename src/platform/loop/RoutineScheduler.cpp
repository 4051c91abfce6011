/*
 * Keeps suspended coroutines in a list and resumes each when its wait is over. Start runs a
 * routine up to its first suspension; after that RunFrameWaits and RunEndOfFrame each hand a test
 * to ResumeReady, which resumes the entries that pass it through ResumeEntry. While running_ is
 * above zero, stopping a routine only marks its entry, so indexes in use stay good, and Compact
 * erases the marked entries later.
 */
#include "platform/loop/RoutineScheduler.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // Rethrown to get at the exception's type. Both handlers swallow it, so the routine ends as done
  // and whoever resumed it carries on.
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error(std::string("routine stopped by an exception: ") + error.what());
  } catch (...) {
    Log::Error("routine stopped by an exception");
  }
}

std::uint64_t RoutineScheduler::Start(const Component* owner, Routine routine) {
  if (!routine.Valid()) return 0;
  const std::uint64_t id = nextId_++;
  entries_.push_back({id, owner, std::move(routine)});
  ResumeEntry(entries_.size() - 1);
  if (!running_) Compact();
  // Looked up by id, as Compact may have shifted or erased the entry. A routine that finished or
  // was stopped during its first part gives 0.
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  return it != entries_.end() && !it->stopped ? id : 0;
}

void RoutineScheduler::ResumeEntry(std::size_t index) {
  ++running_;
  // The entry may move while the routine runs (it can start other routines), so look it up by id after.
  const std::uint64_t id = entries_[index].id;
  {
    Routine& routine = entries_[index].routine;
    routine.Wait() = {};
    routine.Resume();
  }
  --running_;
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it != entries_.end() && it->routine.Done()) it->stopped = true;
}

void RoutineScheduler::Stop(std::uint64_t id) {
  for (Entry& entry : entries_) {
    if (entry.id == id) entry.stopped = true;
  }
  if (!running_) Compact();
}

void RoutineScheduler::StopOwner(const Component* owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == owner) entry.stopped = true;
  }
  if (!running_) Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.stopped; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.stopped; }));
}

template <class Ready>
void RoutineScheduler::ResumeReady(Ready ready) {
  // Fixed before the loop: routines started by a resumed one are appended past count and aren't
  // tested in this pass.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (entries_[i].stopped) continue;
    if (ready(entries_[i].routine.Wait())) ResumeEntry(i);
  }
  Compact();
}

void RoutineScheduler::RunFrameWaits(const FrameTime& time) {
  ResumeReady([&time](const RoutineWait& wait) {
    // A wait begun in frame 7 is first tested in frame 8, so a routine that loops on NextFrame
    // advances once per frame.
    if (wait.sinceFrame >= time.index) return false;
    switch (wait.kind) {
      case RoutineWait::Kind::SECONDS: return time.time >= wait.untilTime;
      case RoutineWait::Kind::NEXT_FRAME: return true;
      case RoutineWait::Kind::CONDITION: return wait.ready();
      default: return false;
    }
  });
}

void RoutineScheduler::RunEndOfFrame(const FrameTime& time) {
  (void)time;
  ResumeReady([](const RoutineWait& wait) { return wait.kind == RoutineWait::Kind::END_OF_FRAME; });
}

}  // namespace engine
