#pragma once

namespace engine {

// The log's lines on the browser's console: information through console.log, errors through
// console.error (the toolchain's stderr would make every line a warning).
class WebConsole {
 public:
  // The log prints to the console from now on.
  static void Install();
};

}  // namespace engine
