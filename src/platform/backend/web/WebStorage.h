#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The persistent folder of the web build: the browser's IndexedDB under the emscripten file system
// (IDBFS mounted at ROOT). Files are written in memory as on the desktop (FileIo's atomic replace works
// unchanged there) and copied to IndexedDB by Sync() at the end of a frame in which anything under ROOT
// was written, renamed or removed. A copy stores whole files in one transaction, and only between frames,
// when no replace is half done, so IndexedDB holds each file's old bytes or its new ones.
//
// Every copy ends: at the transaction's completion, its abort or error (a full quota), or, as a last
// resort, COPY_TIMEOUT_MS after it began. A failed copy leaves the folder changed, so it is copied again,
// whole, once the wait after it is over (it doubles with each failure in a row, up to the longest); the
// first failure of a run is logged, and PERSISTENT_FAILURES in a row make it a problem the player is to
// hear of (TakeProblem), once for the page's life. A folder that could not be read is never copied back
// over what IndexedDB holds.
//
// Two tabs: the first takes the browser's lock on the save; a second one waits for it (the page says
// so, through Module.onWaitingForOtherTab) and starts, with the first tab's saves, once that tab is
// closed. Where the browser has no locks, the tab that syncs last wins, whole files at a time.
class WebStorage {
 public:
  static constexpr const char* ROOT = "/persistent";
  static constexpr int COPY_TIMEOUT_MS = 20000;
  static constexpr int FIRST_RETRY_MS = 1000;
  static constexpr int LONGEST_RETRY_MS = 60000;
  static constexpr int PERSISTENT_FAILURES = 3;

  // Mounts ROOT, waits for the lock, loads what IndexedDB holds and then calls `ready` (once, from the
  // browser's event loop). A failed load is logged and starts from empty folders that are never copied.
  static void Open(std::function<void()> ready);
  // Starts copying ROOT to IndexedDB when something changed since the last copy; a copy still under way,
  // or the wait after a failed one, leaves the change for a later call.
  static void Sync();
  // Why progress will not be kept, once, after the copies have failed PERSISTENT_FAILURES times in a row
  // (or the folder could not be read); empty before that and after it was taken.
  static std::optional<std::string> TakeProblem();
};

}  // namespace engine
