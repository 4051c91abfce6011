#include "platform/backend/web/WebStorage.h"

#include <emscripten.h>

#include <utility>

#include "platform/log/Log.h"

namespace {

std::function<void()>& Ready() {
  static std::function<void()> ready;
  return ready;
}

// Module.storage: { dirty, syncing, warned }. Every write, rename or removal under the root marks it dirty.
EM_JS(void, MountAndLoad, (const char* rootText), {
  const root = UTF8ToString(rootText);
  const storage = Module.storage = { dirty : false, syncing : false, warned : false };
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
  const load = () => new Promise((done) => FS.syncfs(true, (error) => {
    _brinewick_storage_loaded(error ? 0 : 1);
    done();
  }));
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
  const storage = Module.storage;
  if (!storage || !storage.dirty || storage.syncing) return;
  storage.dirty = false;
  storage.syncing = true;
  FS.syncfs(false, (error) => {
    storage.syncing = false;
    if (!error) return;
    storage.dirty = true;  // tried again at the end of the next frame
    if (!storage.warned) console.warn("brinewick: the save could not be copied to IndexedDB: " + error);
    storage.warned = true;
  });
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_storage_loaded(int loaded) {
  if (!loaded) engine::Log::Error("storage: IndexedDB could not be read; starting from empty folders");
  if (auto ready = std::exchange(Ready(), {})) ready();
}

namespace engine {

void WebStorage::Open(std::function<void()> ready) {
  Ready() = std::move(ready);
  MountAndLoad(ROOT);
}

void WebStorage::Sync() { SyncIfChanged(); }

}  // namespace engine
