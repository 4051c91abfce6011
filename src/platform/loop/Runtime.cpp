/*
 * Drives the game one frame at a time over a single clock, and keeps timers and routines by owner
 * so the scene tree can cancel an owner's work together. Step moves the clock first, so what runs
 * later in the frame reads the same time. The awaitables at the end reach that clock through
 * Current() and store in the routine's promise what it waits for. Write failures from frames and
 * from the final waits both end up in writeFailure_.
 */
#include "platform/loop/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"

namespace engine {
namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime(RuntimeSetup setup)
    : previous_(current),
      folders_(std::move(setup.folders)),
      settings_(folders_),
      services_(std::move(setup.services)),
      random_(setup.seed),
      tree_(*this, *this) {
  // Set before the services are attached, so Current() already answers with this runtime while
  // they are.
  current = this;
  services_.Attach(*this);
}

Runtime::~Runtime() {
  // The objects go while this runtime is still current, so code they run on the way out can call
  // Current().
  DestroyAll();
  current = previous_;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no runtime is running");
  return *current;
}

// ---- the work the tree's owners keep ----------------------------------------------------------------

void Runtime::AddTimer(const Component& owner, float delay, float period, bool repeating,
                       std::function<void()> action) {
  // Due in game time: a timer comes no closer while the speed is 0 or the scene waits.
  timers_.Add(&owner, time_.time + delay, period, repeating, std::move(action));
}

void Runtime::CancelTimers(const Component& owner) { timers_.CancelOwner(&owner); }

RoutineId Runtime::StartRoutine(const Component& owner, Routine&& routine) {
  return routines_.Start(&owner, std::move(routine));
}

void Runtime::StopRoutine(RoutineId id) { routines_.Stop(id); }

void Runtime::StopRoutines(const Component& owner) { routines_.StopOwner(&owner); }

void Runtime::CancelTweens(const SceneObject& owner) { tweens_.CancelOwner(&owner); }

// ---- the frame ---------------------------------------------------------------------------------------

void Runtime::Step(float rawSeconds) {
  if (inFrame_) throw std::logic_error("Step called inside a frame");
  NoteWriteFailures(FileIo::ReportWriteFailures());
  // Lives until Step returns, so it also spans the destroys and the pending load below.
  const FileIo::BackgroundWrites backgroundWrites;
  inFrame_ = true;
  // Once no hook answers true this stays false, and the hooks are not asked again until a scene
  // load arms it.
  sceneWaiting_ = sceneWaiting_ && hooks_.waiting.RunUntilTaken();
  time_.index += 1;
  time_.realSeconds = rawSeconds;
  // At speed 1 a raw frame of 0.5 s gives 1/3 s of game time, while realTime still gains the full
  // 0.5.
  time_.seconds = sceneWaiting_ ? 0 : std::min(rawSeconds * time_.speed, FrameTime::MAX_DELTA);
  time_.time += time_.seconds;
  time_.realTime += rawSeconds;

  services_.Poll();
  if (sceneWaiting_) {
    input_.Drop();  // nothing the player sees to tap yet
    hooks_.draw.RunAll();
  } else {
    input_.Dispatch();
    tree_.RunStarts();
    tree_.RunUpdates(time_.seconds);
    timers_.Run(time_.time);
    routines_.RunFrameWaits(time_);
    tweens_.Advance(time_.seconds);
    hooks_.draw.RunAll();
    routines_.RunEndOfFrame(time_);
  }
  tree_.RunDestroys();
  // Cleared before the pending load, so a LoadScene called from within it counts as outside a
  // frame.
  inFrame_ = false;
  tree_.RunPendingLoad();
}

void Runtime::NotifyApplicationPaused(bool paused) {
  tree_.NotifyApplicationPaused(paused);
  if (paused) FinishWrites();
}

void Runtime::NotifyApplicationQuitting() {
  tree_.NotifyApplicationQuitting();
  FinishWrites();
}

void Runtime::DestroyAll() {
  tree_.DestroyAll();
  FinishWrites();
}

void Runtime::FinishWrites() { NoteWriteFailures(FileIo::Drain()); }

void Runtime::NoteWriteFailures(const std::vector<std::string>& failures) {
  // Keeps the first failure for the rest of the run; later ones do not replace it.
  if (!writeFailure_ && !failures.empty()) writeFailure_ = failures.front();
}

bool Runtime::SaveScreen(const std::filesystem::path& path) {
  // The save function may outlive what draws the screen, so its owner is checked before the call.
  if (!hooks_.screen.save || !hooks_.screen.owner.Alive()) {
    Log::Error("no screen to read for " + path.string());
    return false;
  }
  return hooks_.screen.save(path);
}

void Runtime::SetScreenSize(int width, int height) {
  // Both sides are at least 1, so dividing by them is defined.
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

// ---- awaitables --------------------------------------------------------------------------------------

void WaitSeconds::await_suspend(Routine::HandleType handle) const {
  const FrameTime& time = Runtime::Current().Time();
  // Begun at game time 10, a wait of 0.2 may end at 10.2.
  handle.promise().wait = {RoutineWait::Kind::SECONDS, time.time + seconds, time.index, {}};
}

void NextFrame::await_suspend(Routine::HandleType handle) const {
  handle.promise().wait = {RoutineWait::Kind::NEXT_FRAME, 0, Runtime::Current().Time().index, {}};
}

void EndOfFrame::await_suspend(Routine::HandleType handle) const {
  // An end-of-frame wait from outside a frame, or after this frame's end, resumes at the next frame's end.
  handle.promise().wait = {RoutineWait::Kind::END_OF_FRAME, 0, Runtime::Current().Time().index, {}};
}

void WaitUntil::await_suspend(Routine::HandleType handle) {
  // The condition is moved into the promise, leaving this awaitable good for one wait.
  handle.promise().wait = {RoutineWait::Kind::CONDITION, 0, Runtime::Current().Time().index, std::move(ready)};
}

}  // namespace engine
