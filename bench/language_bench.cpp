#include <benchmark/benchmark.h>

#include <array>

#include "localization/LanguageManager.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "scenes/Boot.h"
#include "support/RecordingSink.h"

namespace {

constexpr std::array<const char*, 5> LANGUAGES = {"English", "Espanol", "Italian", "French", "Korean"};

}  // namespace

// Loading one packaged language table: reading and parsing its file and installing it in the manager
// (the texts the renderer is to bake included), for each language.
static void BM_LoadAndInstallLanguageTable(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::HeadlessRuntime runtime({.seed = 7, .online = false});
  brinewick::Boot::Start(runtime);
  runtime.Step(1.0f / 60);
  brinewick::LanguageManager& manager = *brinewick::LanguageManager::instance;
  const char* language = LANGUAGES[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(language);
  int loads = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(manager.OpenLocalXML(language));
    if (++loads % 64 == 0) {
      state.PauseTiming();
      runtime.Step(1.0f / 60);  // lets the loads' flag resets end
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_LoadAndInstallLanguageTable)->DenseRange(0, LANGUAGES.size() - 1)->Unit(benchmark::kMicrosecond);

// Switching from Italian to Korean as the picker does, up to the frame that draws it: the table loaded
// and installed, the Hangul of its texts baked and that part of the page sent.
static void BM_SwitchToKoreanAndRebake(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::HeadlessRuntime runtime({.seed = 7, .online = false});
  brinewick::Boot::Start(runtime);
  runtime.Step(1.0f / 60);
  testsupport::RecordingSink sink;
  engine::Renderer renderer(sink, BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE, BRINEWICK_HANGUL_FONT_FILE);
  brinewick::LanguageManager& manager = *brinewick::LanguageManager::instance;
  for (auto _ : state) {
    state.PauseTiming();
    manager.SelectLanguage("Italian", true);
    renderer.DrawFrame(runtime);
    sink.updates.clear();
    state.ResumeTiming();
    manager.SelectLanguage("Korean", true);
    renderer.DrawFrame(runtime);
  }
  state.counters["hangul_baked"] = renderer.Font().Has(0xD55C) ? 1 : 0;  // 한
}
BENCHMARK(BM_SwitchToKoreanAndRebake)->Unit(benchmark::kMillisecond);
