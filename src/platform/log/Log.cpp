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
  std::vector<LogLine> lines;
  bool echo = true;
  LogFolder stderrFolder{PrintToStderr};

  ~LogState() { stderrFolder.Flush(); }  // a run still being counted at exit is said
};

LogState& State() {
  static LogState state;
  return state;
}

// Keeps the buffer bounded in long runs (simulator, soak tests). It holds every line unfolded, so
// tests can count them; stderr still hears of every line.
constexpr std::size_t MAX_BUFFERED_LINES = 10000;

void Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  if (state.echo) state.stderrFolder.Write(level, text);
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

void Log::SetEcho(bool echoToStderr) {
  LogState& state = State();
  if (state.echo && !echoToStderr) state.stderrFolder.Flush();
  state.echo = echoToStderr;
}

void Log::Flush() {
  State().stderrFolder.Flush();
  std::fflush(stderr);
}

}  // namespace engine
