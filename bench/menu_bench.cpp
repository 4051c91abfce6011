#include <benchmark/benchmark.h>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "scenes/Boot.h"
#include "scenes/BuildList.h"

using namespace brinewick;

// Loading the menu scene and running the frame that starts it: the old scene goes, the map, the panels,
// the shop and the fader are built, and every component is created and started (what a player waits for
// between a match's "Menu" button and the map).
static void BM_LoadMenu(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::HeadlessRuntime runtime({.seed = 9, .online = false});
  Boot::Start(runtime);
  runtime.Step(1.0f / 60);
  for (auto _ : state) {
    runtime.LoadScene(BuildList::MENU);
    runtime.Step(1.0f / 60);
    engine::Log::Clear();
  }
  state.counters["objects"] = static_cast<double>(runtime.LiveObjectCount());
}
BENCHMARK(BM_LoadMenu)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
