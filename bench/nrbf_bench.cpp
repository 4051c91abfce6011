// Encoding and decoding a full save: ten levels, five perks, the endless record.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "progress/GameDataSerializer.h"

namespace {

using brinewick::GameData;
using brinewick::GameDataSerializer;
using brinewick::Level;
using brinewick::Perk;
using brinewick::PerkType;

GameData FullSnapshot() {
  GameData data;
  data.actualMoney = 12345;
  for (int num = 1; num <= 10; ++num) {
    data.levelsData.AddLivello(Level{num, num <= 5, num <= 4, 10 + 5 * num, 10 + 2 * num,
                                     1.0f - 0.06f * static_cast<float>(num - 1), 250 * num, num == 1 ? 0 : 1000 * num});
  }
  data.perksData.AddPowerup(Perk("Life", "More lifes during the game", 3, 20000, 3.0f, PerkType::LIFE));
  data.perksData.AddPowerup(Perk("Clessidra", "More slow during the game", 7, 400, 6.0f, PerkType::CLESSIDRA));
  data.perksData.AddPowerup(Perk("Multiplier", "More coins during the game", 6, 1200, 1.6f, PerkType::MULTIPLIER));
  data.perksData.AddPowerup(Perk("Diamond", "More diamonds during the game", 5, 300, 1.5f, PerkType::DIAMOND));
  data.perksData.AddPowerup(Perk("Boat", "powerup boat", 2, 25000, 1.0f, PerkType::BOAT));
  data.mystery = Level{11, true, false, 0, 15, 0.8f, 0, 50000};
  return data;
}

void BM_EncodeFullSnapshot(benchmark::State& state) {
  const GameData data = FullSnapshot();
  std::size_t size = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = GameDataSerializer::Serialize(data);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeFullSnapshot);

void BM_DecodeFullSnapshot(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = GameDataSerializer::Serialize(FullSnapshot());
  for (auto _ : state) {
    GameDataSerializer::Result result = GameDataSerializer::Deserialize(bytes);
    benchmark::DoNotOptimize(&result);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeFullSnapshot);

}  // namespace
