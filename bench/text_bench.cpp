/*
 * Times number formatting and date-time parsing one call at a time. Cultures are looked up before
 * each loop, so lookup is not measured, and most number benchmarks change their value after each
 * call so that successive calls format different digits.
 */
#include <benchmark/benchmark.h>

#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"

namespace {

using engine::Culture;
using engine::NumberFormat;

// The coin balance of the HUD: "{0:n0}" with a three-byte group separator.
void BM_GroupedInteger(benchmark::State& state) {
  const Culture& culture = *Culture::Find("fr-FR");
  int coins = 12500;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberFormat::Grouped(coins, culture));
    // The remainder keeps coins below 1000003, so the product stays under about 7 million and
    // cannot overflow an int: 12500, 87500, 612500, then 4287500 wraps to 287488.
    coins = coins * 7 % 1000003;
  }
}
BENCHMARK(BM_GroupedInteger);

void BM_GroupedDouble(benchmark::State& state) {
  const Culture& culture = Culture::Invariant();
  double value = 1234.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberFormat::Grouped(value, culture));
    value += 0.37;
  }
}
BENCHMARK(BM_GroupedDouble);

// The revive countdown: "0.0" of a float.
void BM_CustomFloat(benchmark::State& state) {
  const Culture culture = Culture::Find("de-DE")->WithDotDecimalSeparator();
  float timer = 5.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberFormat::Custom(timer, "0.0", culture));
    // Counts down by 0.1 and restarts at 5 before it could go negative.
    timer = timer > 0.1f ? timer - 0.1f : 5.0f;
  }
}
BENCHMARK(BM_CustomFloat);

// Perk values: a float's general form.
void BM_GeneralFloat(benchmark::State& state) {
  const Culture& culture = Culture::Invariant();
  float value = 1.2f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberFormat::General(value, culture));
    // Grows by a tenth up to the first value of 1000 or more, then restarts, so numbers of
    // different magnitudes are covered.
    value = value < 1000.0f ? value * 1.1f : 1.2f;
  }
}
BENCHMARK(BM_GeneralFloat);

// The worst case for the exact expansion: the smallest subnormal double.
void BM_GroupedTinyDouble(benchmark::State& state) {
  const Culture& culture = Culture::Invariant();
  double value = 5e-324;
  for (auto _ : state) {
    // The value never changes here, so this keeps the compiler from treating it as a known
    // constant.
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(NumberFormat::Grouped(value, culture));
  }
}
BENCHMARK(BM_GroupedTinyDouble);

void BM_ParseExact(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::DateTime::ParseExact("2020-05-01 12:34:56"));
}
BENCHMARK(BM_ParseExact);

}  // namespace
