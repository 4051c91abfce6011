#include "platform/log/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  bool echo = true;
};

LogState& State() {
  static LogState state;
  return state;
}

// Keeps the buffer bounded in long runs (simulator, soak tests); stderr still sees every line.
constexpr std::size_t MAX_BUFFERED_LINES = 10000;

void Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.echo) {
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::ERROR ? "[error]" : "[info]",
                 static_cast<int>(text.size()), text.data());
  }
  if (state.lines.size() >= MAX_BUFFERED_LINES) state.lines.erase(state.lines.begin());
  state.lines.push_back({level, std::string(text)});
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::INFO, text); }
void Log::Error(std::string_view text) { Write(LogLevel::ERROR, text); }
const std::vector<LogLine>& Log::Lines() { return State().lines; }

bool Log::Contains(LogLevel level, std::string_view text) {
  for (const LogLine& line : State().lines) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

}  // namespace engine
