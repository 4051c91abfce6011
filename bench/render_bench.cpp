#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "progress/GameManager.h"
#include "scenes/Boot.h"

// Allocations are counted so that a frame's are reported next to its time (the render path makes none).
namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC takes the malloc/free pair inside a replaced new/delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// Takes the batches as a GPU would, without one.
class NullSink : public engine::RenderSink {
 public:
  engine::TextureId CreateTexture(int, int, bool) override { return ++lastTexture; }
  void DeleteTexture(engine::TextureId) override {}
  void UpdateTexture(engine::TextureId, int, int, const engine::Pixmap&) override {}
  void BeginFrame(int, int) override {}
  void Draw(engine::TextureId, const engine::SpriteVertex* vertices, std::size_t, const std::uint16_t*,
            std::size_t indexCount) override {
    benchmark::DoNotOptimize(vertices);
    triangles += static_cast<long>(indexCount / 3);
  }
  bool ReadPixels(engine::Pixmap&) override { return false; }
  long triangles = 0;
  engine::TextureId lastTexture = 0;
};

// Shows every sprite the match has, shown or not: all boats, passengers, jumpers and sea pirates.
void ShowEverySprite(engine::SceneObject& object) {
  if (object.FindComponent<engine::Sprite>() && object.Components().size() == 1) object.SetActive(true);
  for (const auto& child : object.Children()) ShowEverySprite(*child);
}

}  // namespace

// One frame of a busy level-5 match: the scene walk, the sort and the batches of every sprite, panel
// and label, into a sink that only counts.
static void BM_ComposeBusyMatchFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::HeadlessRuntime runtime({.seed = 7, .online = false});
  brinewick::Boot::Start(runtime);
  runtime.Step(1.0f / 60);
  brinewick::GameManager::instance->GetLevel(5).isUnlocked = true;
  brinewick::GameManager::instance->actualLevel = 5;
  runtime.LoadScene("Game");
  runtime.StepSeconds(7, 1.0f / 60);  // past the intro, with pirates on the grid
  for (const auto& root : runtime.SceneRoots()) ShowEverySprite(*root);
  runtime.Step(1.0f / 60);

  NullSink sink;
  engine::Renderer renderer(sink, BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE);
  renderer.DrawFrame(runtime);  // the item lists grow to the scene's size once
  const long allocationsBefore = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    renderer.DrawFrame(runtime);
    ++frames;
  }
  state.counters["draw_calls"] = renderer.LastDrawCalls();
  state.counters["texture_MiB"] = static_cast<double>(renderer.PeakTextureBytes()) / (1 << 20);
  state.counters["triangles"] = static_cast<double>(sink.triangles) / static_cast<double>(frames + 1);
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_ComposeBusyMatchFrame)->Unit(benchmark::kMicrosecond);

// A canvas of twenty labels, each with a newline and wrapped to several lines in its rect: the line
// breaking of every label, twice a frame (counting the lines, then drawing them).
static void BM_ComposeWrappedLabels(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::HeadlessRuntime runtime({.seed = 7, .online = false});
  engine::SceneObject& canvas = runtime.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < 20; ++i) {
    engine::SceneObject& object = runtime.CreateObject("Label", &canvas);
    object.GetTransform().SetLocalPosition({540, 100.0f + 90.0f * static_cast<float>(i), 0});
    object.AddComponent<engine::UiRect>(400, 80);
    auto& label = object.AddComponent<engine::TextLabel>(
        "Every passenger you bring home safely\nfills the harbour a little more; miss three and the day is over.");
    label.SetFontSize(36);
  }
  runtime.Step(1.0f / 60);

  NullSink sink;
  engine::Renderer renderer(sink, BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE);
  renderer.DrawFrame(runtime);
  const long allocationsBefore = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    renderer.DrawFrame(runtime);
    ++frames;
  }
  state.counters["triangles"] = static_cast<double>(sink.triangles) / static_cast<double>(frames + 1);
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations.load() - allocationsBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_ComposeWrappedLabels)->Unit(benchmark::kMicrosecond);

// What the game pays for its pictures at start: reading the atlas's page, baking the font into it and
// sending it; the textures of a scene come later, when first drawn.
static void BM_MakeRenderer(benchmark::State& state) {
  engine::Log::SetEcho(false);
  for (auto _ : state) {
    NullSink sink;
    engine::Renderer renderer(sink, BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE);
    benchmark::DoNotOptimize(renderer.TextureBytes());
  }
}
BENCHMARK(BM_MakeRenderer)->Unit(benchmark::kMillisecond);
