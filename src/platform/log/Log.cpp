#include "platform/log/Log.h"

#include <cstdio>

#include "platform/log/LogFolder.h"

namespace engine {
namespace {

void PrintToStderr(LogLevel level, std::string_view text) {
  std::fprintf(stderr, "%s %.*s\n", level == LogLevel::ERROR ? "[error]" : "[info]", static_cast<int>(text.size()),
               text.data());
}

struct LogState {
  // Bounded for long runs (simulator, soak tests); it holds every line unfolded, so tests can count them,
  // while the printer still hears of every line.
  LogRing lines{Log::MAX_BUFFERED_LINES};
  bool echo = true;
  Log::Printer printer = PrintToStderr;
  LogFolder folder{[this](LogLevel level, std::string_view text) { printer(level, text); }};

  ~LogState() { folder.Flush(); }  // a run still being counted at exit is said
};

LogState& State() {
  static LogState state;
  return state;
}

void Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.echo) state.folder.Write(level, text);
  state.lines.Push(level, text);
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::INFO, text); }
void Log::Error(std::string_view text) { Write(LogLevel::ERROR, text); }
const LogRing& Log::Lines() { return State().lines; }

bool Log::Contains(LogLevel level, std::string_view text) {
  for (const LogLine& line : State().lines) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

void Log::Clear() { State().lines.Clear(); }

void Log::SetEcho(bool echo) {
  LogState& state = State();
  if (state.echo && !echo) state.folder.Flush();
  state.echo = echo;
}

void Log::SetPrinter(Printer printer) {
  LogState& state = State();
  state.folder.Flush();  // a pending repeat count goes where its line went
  state.printer = printer ? printer : PrintToStderr;
}

void Log::Flush() {
  State().folder.Flush();
  std::fflush(stderr);
}

}  // namespace engine
