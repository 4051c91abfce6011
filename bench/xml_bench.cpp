#include <benchmark/benchmark.h>

#include <string>

#include "platform/xml/XmlParser.h"

// One element with N attributes (80,000 make a document of about 880 KB): the time per attribute
// stays flat as N grows, since the check for a repeated name is a set lookup.
static void BM_XmlParseManyAttributes(benchmark::State& state) {
  std::string document = "<a";
  for (std::int64_t i = 0; i < state.range(0); ++i) document += " n" + std::to_string(i) + "=\"v\"";
  document += "/>";
  for (auto _ : state) {
    engine::XmlParser::Result result = engine::XmlParser::Parse(document);
    benchmark::DoNotOptimize(result.root);
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
}
BENCHMARK(BM_XmlParseManyAttributes)->RangeMultiplier(4)->Range(1250, 80000)->Complexity()->Unit(benchmark::kMillisecond);
