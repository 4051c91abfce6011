#pragma once

#include <functional>

namespace engine {

// The persistent folder of the web build: the browser's IndexedDB under the emscripten file system
// (IDBFS mounted at ROOT). Files are written in memory as on the desktop (FileIo's atomic replace works
// unchanged there) and copied to IndexedDB by Sync() at the end of a frame in which anything under ROOT
// was written, renamed or removed. A copy stores whole files in one transaction, and only between frames,
// when no replace is half done, so IndexedDB holds each file's old bytes or its new ones.
//
// Two tabs: the first takes the browser's lock on the save; a second one waits for it (the page says
// so, through Module.onWaitingForOtherTab) and starts, with the first tab's saves, once that tab is
// closed. Where the browser has no locks, the tab that syncs last wins, whole files at a time.
class WebStorage {
 public:
  static constexpr const char* ROOT = "/persistent";

  // Mounts ROOT, waits for the lock, loads what IndexedDB holds and then calls `ready` (once, from the
  // browser's event loop). A failed load is logged and starts from empty folders.
  static void Open(std::function<void()> ready);
  // Starts copying ROOT to IndexedDB when something changed since the last copy; a copy still under way
  // leaves the change for a later call.
  static void Sync();
};

}  // namespace engine
