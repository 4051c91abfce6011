#include <benchmark/benchmark.h>

#include <string>

#include "platform/log/Log.h"

// One line logged (muted, as in the simulator) after `logged` lines (none, the buffer's cap, ten times it);
// the cost must not depend on how many lines came before.
static void BM_LogLine(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  for (long line = 0; line < state.range(0); ++line) engine::Log::Info("earlier line " + std::to_string(line));
  for (auto _ : state) engine::Log::Info("ADS Ready");
  engine::Log::Clear();
}
BENCHMARK(BM_LogLine)->ArgName("logged")->Arg(0)->Arg(engine::Log::MAX_BUFFERED_LINES)->Arg(100000);
