#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/loop/Coroutine.h"

namespace engine {

// What a suspended routine waits for. Every wait resumes on a later frame than the one it began in.
struct RoutineWait {
  enum class Kind { NONE, SECONDS, NEXT_FRAME, END_OF_FRAME, CONDITION };
  Kind kind = Kind::NONE;
  double untilTime = 0;         // SECONDS: game time at which it may resume
  std::uint64_t sinceFrame = 0;  // frame in which the wait began
  std::function<bool()> ready;  // CONDITION
};

// A resumable routine owned by a component: `Routine Blink() { co_await WaitSeconds(0.2f); ... }`.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using HandleType = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  void Resume() { handle_.resume(); }
  RoutineWait& Wait() { return handle_.promise().wait; }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  explicit Routine(HandleType handle) : handle_(handle) {}
  HandleType handle_;
};

// Awaitables. They read the clock of the runtime that runs the routine.
struct WaitSeconds {
  explicit WaitSeconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType handle) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType handle) const;
  void await_resume() const noexcept {}
};

// Resumes after the frame has been drawn, in the same frame.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType handle) const;
  void await_resume() const noexcept {}
};

// Resumes on the first later frame on which `ready` answers true.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> ready) : ready(std::move(ready)) {}
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType handle);
  void await_resume() const noexcept {}
};

}  // namespace engine
