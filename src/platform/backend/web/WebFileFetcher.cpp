#include "platform/backend/web/WebFileFetcher.h"

#include <emscripten.h>

namespace {

// 1 when the file is there or its fetch has ended (a failure is logged on the console); 0 while it is
// on its way, the fetch being started by the first call.
EM_JS(int, FileReady, (const char* name), {
  const path = UTF8ToString(name);
  const fetches = Module.fileFetches || (Module.fileFetches = new Map());
  if (fetches.has(path)) return fetches.get(path);
  if (FS.analyzePath(path).exists) return 1;
  fetches.set(path, 0);
  const changed = () => {
    if (Module.onFetching) Module.onFetching([...fetches.values()].filter((done) => !done).length);
  };
  const url = path.slice(1);
  fetch(url)
    .then((response) => {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    })
    .then((bytes) => {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(bytes));
    })
    .catch((error) => console.error('brinewick: could not fetch ' + url + ': ' + error.message))
    .finally(() => {
      fetches.set(path, 1);
      changed();
    });
  changed();
  return 0;
});

}  // namespace

namespace engine {

bool WebFileFetcher::Ready(const std::filesystem::path& path) {
  return FileReady(path.c_str()) != 0;
}

}  // namespace engine
