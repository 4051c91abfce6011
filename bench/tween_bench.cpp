/*
 * Measures the tween system's per-frame cost in two situations: a fixed set of endless tweens, and
 * short ones that start a successor when they complete. Both build their tweens through one helper
 * and write into a vector sized beforehand, then advance by a sixtieth of a second per iteration.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/tween/TweenSystem.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Positions that tweens move, as a scene's objects would hold them.
using Positions = std::vector<std::array<float, 3>>;

// The tween keeps the address of one element and a reference to the vector, so positions must
// outlive it and must not be resized. Durations run from 0.4 s at index 0 to 0.56 s at index 16
// and start again at 17, which keeps the tweens from all ending in the same frame.
engine::Tween Bob(Positions& positions, std::size_t index, int loops) {
  return {.owner = &positions[index],
          .duration = 0.4f + 0.01f * static_cast<float>(index % 17),
          .ease = engine::Ease::OUT_BACK,
          .start = engine::TweenValue(0.0f, 0.0f, 0.0f),
          .end = engine::TweenValue(1.0f, 2.0f, 0.0f),
          .set = [&positions, index](const engine::TweenValue& value) {
            positions[index] = {value[0], value[1], value[2]};
          },
          .pingPongLoops = loops};
}

// Steady state: N tweens ping-ponging forever, one Advance per frame.
void BM_AdvanceRunningTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  Positions positions(count);
  engine::TweenSystem tweens;
  for (std::size_t i = 0; i < count; ++i) tweens.Add(Bob(positions, i, engine::Tween::FOREVER));
  for (auto _ : state) {
    tweens.Advance(FRAME);
    benchmark::DoNotOptimize(positions.data());
  }
  // Counts one item per tween per frame, so the rates for 200 and 1000 tweens can be compared
  // directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceRunningTweens)->Arg(200)->Arg(1000);

// Churn: N short tweens, each replaced by a fresh one from its completion callback.
void BM_AdvanceWithCompletionsAddingTweens(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  Positions positions(count);
  engine::TweenSystem tweens;
  struct Restart {
    engine::TweenSystem* tweens;
    Positions* positions;
    std::size_t index;
    void operator()() const {
      engine::Tween next = Bob(*positions, index, 1);
      // The successor carries a copy of this functor, so the chain never ends and the number of
      // tweens holds steady.
      next.onComplete = *this;
      tweens->Add(std::move(next));
    }
  };
  // Calling the functor directly adds the first tween of each chain.
  for (std::size_t i = 0; i < count; ++i) Restart{&tweens, &positions, i}();
  for (auto _ : state) {
    tweens.Advance(FRAME);
    benchmark::DoNotOptimize(positions.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceWithCompletionsAddingTweens)->Arg(200);

}  // namespace
