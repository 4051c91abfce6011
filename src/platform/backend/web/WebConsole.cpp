#include "platform/backend/web/WebConsole.h"

#include <emscripten/console.h>

#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace engine {
namespace {

void PrintToConsole(LogLevel level, std::string_view text) {
  const std::string line(text);  // the console takes text ended by a NUL
  if (level == LogLevel::ERROR) {
    emscripten_console_error(line.c_str());
  } else {
    emscripten_console_log(line.c_str());
  }
}

}  // namespace

void WebConsole::Install() { Log::SetPrinter(PrintToConsole); }

}  // namespace engine
