#include "platform/backend/web/WebStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace {

struct StorageState {
  std::function<void()> ready;
  std::optional<std::string> problem;
  bool told = false;  // the player hears of a persistent failure once
};

StorageState& State() {
  static StorageState state;
  return state;
}

// Module.storage: { dirty, syncing, readable, failures, retryAt, error, sync }. Every write, rename or
// removal under the root marks it dirty; sync() copies the root to IndexedDB when it is dirty, and again
// when it was dirtied meanwhile, or once the wait after a failure is over (even while the page is hidden).
//
// The copy is ours rather than FS.syncfs's: the toolchain's IDBFS hands a transaction's error to its
// callback as an empty value, so a failed or aborted copy (a full quota) never ends, and it keeps a
// failed request from aborting the transaction, so a file left out would count as stored.
EM_JS(void, MountAndLoad, (const char* rootText, int timeoutMs, int firstRetryMs, int longestRetryMs), {
  const root = UTF8ToString(rootText);
  const storage = Module.storage =
    { dirty : false, syncing : false, readable : true, failures : 0, retryAt : 0, error : "", sync : null };
  const under = (path) => typeof path === "string" && path.startsWith(root + "/");
  const watch = (name, pathOf) => {
    const original = FS[name];
    FS[name] = function() {
      const result = original.apply(FS, arguments);
      if (under(pathOf.apply(null, arguments))) storage.dirty = true;
      return result;
    };
  };
  watch("write", (stream) => stream.path);
  watch("rename", (from, to) => to);
  watch("unlink", (path) => path);
  watch("rmdir", (path) => path);
  FS.mkdir(root);
  FS.mount(IDBFS, {}, root);
  const describe = (error) => !error || !error.name ? String(error) : error.message ? error.name + ": " + error.message : error.name;
  // Calls done(null) or done(reason) exactly once: whatever answers first, or the timeout.
  const ending = (done) => {
    let ended = false;
    const timer = setTimeout(() => end(new Error("IndexedDB gave no answer in " + timeoutMs / 1000 + " s")), timeoutMs);
    const end = (error) => {
      if (ended) return;
      ended = true;
      clearTimeout(timer);
      done(error ? describe(error) : null);
    };
    return end;
  };
  const copy = (done) => {
    const end = ending(done);
    const mount = FS.lookupPath(root).node.mount;
    IDBFS.getLocalSet(mount, (error, local) => {
      if (error) return end(error);
      IDBFS.getRemoteSet(mount, (error, remote) => {
        if (error) return end(error);
        const stamp = (entry) => entry.timestamp.getTime();
        const changed = Object.keys(local.entries)
          .filter((path) => !remote.entries[path] || stamp(remote.entries[path]) !== stamp(local.entries[path]));
        const gone = Object.keys(remote.entries).filter((path) => !local.entries[path]);
        if (!changed.length && !gone.length) return end(null);
        let transaction;
        try {
          transaction = remote.db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
        } catch (error) {
          delete IDBFS.dbs[mount.mountpoint];  // a closed connection is opened again next time
          return end(error);
        }
        // A failed request aborts the whole transaction: nothing of this copy is stored, or all of it.
        transaction.oncomplete = () => end(null);
        transaction.onabort = () => end(transaction.error || new Error("the write was aborted"));
        try {
          const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
          changed.sort().forEach((path) => IDBFS.loadLocalEntry(path, (error, entry) => {
            if (error) throw error;
            files.put(entry, path);
          }));
          gone.sort().reverse().forEach((path) => files.delete(path));
        } catch (error) {
          end(error);
          try { transaction.abort(); } catch (ignored) { /* already over */ }
        }
      });
    });
  };
  storage.sync = () => {
    if (!storage.readable || !storage.dirty || storage.syncing || performance.now() < storage.retryAt) return;
    storage.dirty = false;
    storage.syncing = true;
    copy((error) => {
      storage.syncing = false;
      if (!error) {
        const failures = storage.failures;
        storage.failures = 0;
        storage.retryAt = 0;
        if (failures) _brinewick_storage_recovered(failures);
        storage.sync();  // what changed meanwhile
        return;
      }
      storage.dirty = true;  // copied again, whole, after the wait
      storage.failures += 1;
      const wait = Math.min(longestRetryMs, firstRetryMs * Math.pow(2, storage.failures - 1));
      storage.retryAt = performance.now() + wait;
      storage.error = error;
      _brinewick_storage_failed(storage.failures);
      setTimeout(() => {
        storage.retryAt = 0;
        storage.sync();
      }, wait);
    });
  };
  const load = () => new Promise((done) => FS.syncfs(true, ending((error) => {
    if (error) {
      storage.readable = false;
      storage.error = error;
    }
    _brinewick_storage_loaded(error ? 0 : 1);
    done();
  })));
  if (!navigator.locks) {
    load();
    return;
  }
  navigator.locks.request("brinewick-save", { ifAvailable : true }, (lock) => {
    if (lock) return load().then(() => new Promise(() => {}));  // held while the tab lives
    if (Module.onWaitingForOtherTab) Module.onWaitingForOtherTab();
    navigator.locks.request("brinewick-save", () => load().then(() => new Promise(() => {})));
    return undefined;
  });
});

EM_JS(void, SyncIfChanged, (), {
  if (Module.storage) Module.storage.sync();
});

// Why the last copy or load failed, in memory the caller frees.
EM_JS(char*, LastStorageError, (), {
  const text = Module.storage.error;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

std::string TakeLastError() {
  char* text = LastStorageError();
  std::string error = text;
  std::free(text);
  return error;
}

void Persistent(const std::string& problem) {
  StorageState& state = State();
  if (std::exchange(state.told, true)) return;  // the taker shows and logs it
  state.problem = problem;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void brinewick_storage_loaded(int loaded) {
  if (!loaded) {
    const std::string error = TakeLastError();
    engine::Log::Error("storage: IndexedDB could not be read (" + error + "); starting from empty folders");
    Persistent("the browser's storage could not be read (" + error + ")");
  }
  if (auto ready = std::exchange(State().ready, {})) ready();
}

EMSCRIPTEN_KEEPALIVE void brinewick_storage_failed(int failures) {
  const std::string error = TakeLastError();
  if (failures == 1) engine::Log::Error("storage: the save could not be copied to IndexedDB (" + error + "); trying again");
  if (failures == engine::WebStorage::PERSISTENT_FAILURES) {
    Persistent("the browser's storage refuses the save (" + error + ")");
  }
}

EMSCRIPTEN_KEEPALIVE void brinewick_storage_recovered(int failures) {
  engine::Log::Info("storage: the save reaches IndexedDB again, after " + std::to_string(failures) + " failed copies");
}

}  // extern "C"

namespace engine {

void WebStorage::Open(std::function<void()> ready) {
  State().ready = std::move(ready);
  MountAndLoad(ROOT, COPY_TIMEOUT_MS, FIRST_RETRY_MS, LONGEST_RETRY_MS);
}

void WebStorage::Sync() { SyncIfChanged(); }

std::optional<std::string> WebStorage::TakeProblem() { return std::exchange(State().problem, std::nullopt); }

}  // namespace engine
