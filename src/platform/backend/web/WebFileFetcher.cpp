#include "platform/backend/web/WebFileFetcher.h"

#include <emscripten.h>

namespace {

// 1 when the file is there or will not be; 0 while it is on its way or waiting to be fetched again, the
// fetch being started by the first call. Module.fileFetches holds each file's state (0 or 1).
EM_JS(int, FileReady, (const char* name, int firstRetryMs, int longestRetryMs), {
  const path = UTF8ToString(name);
  const fetches = Module.fileFetches || (Module.fileFetches = new Map());
  const waits = Module.fileWaits || (Module.fileWaits = new Map());  // path: { failures, wanted }
  if (fetches.has(path)) {
    if (waits.has(path)) waits.get(path).wanted = true;
    return fetches.get(path);
  }
  if (FS.analyzePath(path).exists) return 1;
  const changed = () => {
    if (Module.onFetching) Module.onFetching([...fetches.values()].filter((done) => !done).length);
  };
  const url = path.slice(1);
  const attempt = () => fetch(url)
    .then((response) => {
      if (response.status === 404 || response.status === 410) return { final : 'HTTP ' + response.status };
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    })
    .then((bytes) => {
      if (bytes.final) {
        console.error('brinewick: ' + url + ' is not on the server (' + bytes.final + ')');
      } else {
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(bytes));
      }
      waits.delete(path);
      fetches.set(path, 1);
      changed();
    })
    .catch((error) => {
      const wait = waits.get(path) || { failures : 0, wanted : false };
      wait.failures += 1;
      wait.wanted = false;
      waits.set(path, wait);
      const delay = Math.min(longestRetryMs, firstRetryMs * Math.pow(2, wait.failures - 1));
      console.warn('brinewick: could not fetch ' + url + ' (' + error.message + '); trying again in ' + delay + ' ms');
      setTimeout(() => {
        if (wait.wanted) {
          wait.wanted = false;
          attempt();
          return;
        }
        waits.delete(path);  // no longer wanted: fetched afresh when it is
        fetches.delete(path);
        changed();
      }, delay);
    });
  fetches.set(path, 0);
  attempt();
  changed();
  return 0;
});

}  // namespace

namespace engine {

bool WebFileFetcher::Ready(const std::filesystem::path& path) {
  return FileReady(path.c_str(), FIRST_RETRY_MS, LONGEST_RETRY_MS) != 0;
}

}  // namespace engine
