#pragma once

#include <cstdint>
#include <vector>

#include "platform/loop/FrameTime.h"
#include "platform/loop/Routine.h"

namespace engine {

class Component;

// Owns the suspended routines of all components and resumes each when its wait is over.
class RoutineScheduler {
 public:
  // Runs the routine's first part; keeps it when it suspends. Returns its id, or 0 when it finished.
  std::uint64_t Start(const Component* owner, Routine routine);
  void Stop(std::uint64_t id);
  void StopOwner(const Component* owner);
  // Resumes routines waiting on time, the next frame or a condition.
  void RunFrameWaits(const FrameTime& time);
  // Resumes routines waiting for the end of the frame.
  void RunEndOfFrame(const FrameTime& time);
  std::size_t Count() const;

 private:
  struct Entry {
    std::uint64_t id;
    const Component* owner;
    Routine routine;
    bool stopped = false;
  };
  template <class Ready>
  void ResumeReady(Ready ready);
  void ResumeEntry(std::size_t index);
  void Compact();

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int running_ = 0;
};

}  // namespace engine
