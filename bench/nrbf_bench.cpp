// Encoding and decoding a full save: ten levels, five perks, the endless record.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "progress/GameDataSerializer.h"
#include "support/SaveSamples.h"

namespace {

using brinewick::GameData;
using brinewick::GameDataSerializer;
using testsupport::SaveSamples;

// Each pass encodes the same save afresh, so the cost of allocating and freeing the output vector
// is part of the measured time.
void BM_EncodeFullSnapshot(benchmark::State& state) {
  const GameData data = SaveSamples::Full();
  std::size_t size = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = GameDataSerializer::Serialize(data);
    // The vector dies at the end of the pass, so its length is kept outside the loop for the
    // counter.
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeFullSnapshot);

void BM_DecodeFullSnapshot(benchmark::State& state) {
  // Encoded once before the timed loop, so only Deserialize is measured, on bytes the serializer
  // itself produced.
  const std::vector<std::uint8_t> bytes = GameDataSerializer::Serialize(SaveSamples::Full());
  for (auto _ : state) {
    GameDataSerializer::Result result = GameDataSerializer::Deserialize(bytes);
    benchmark::DoNotOptimize(&result);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeFullSnapshot);

}  // namespace
