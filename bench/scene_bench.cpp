/*
 * Times looking up a component by type on one object, built once before the timed loop, with one
 * template run for four kinds of searched type.
 */
#include <benchmark/benchmark.h>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/scene/SceneObject.h"

namespace {

struct Filler : engine::Component {};
struct Base : engine::Component {};
struct Derived : Base {};
// Not a component itself, so an object holds one only through a component that also inherits it,
// as Marked does.
struct Marker {
  virtual ~Marker() = default;
};
struct Marked : engine::Component, Marker {};
struct Missing : engine::Component {};

// An object whose searched components come after seven others, as on a busy panel.
template <class Searched>
void BM_FindComponent(benchmark::State& state) {
  engine::HeadlessRuntime runtime;
  engine::SceneObject& object = runtime.CreateObject("busy");
  for (int i = 0; i < 7; ++i) object.AddComponent<Filler>();
  object.AddComponent<Derived>();
  object.AddComponent<Marked>();
  for (auto _ : state) benchmark::DoNotOptimize(object.FindComponent<Searched>());
}
BENCHMARK(BM_FindComponent<Derived>)->Name("BM_FindComponent/own class");
BENCHMARK(BM_FindComponent<Base>)->Name("BM_FindComponent/base class");
BENCHMARK(BM_FindComponent<Marker>)->Name("BM_FindComponent/interface");
// Missing is never added, so none of the object's nine components (seven Filler, Derived, Marked)
// can match.
BENCHMARK(BM_FindComponent<Missing>)->Name("BM_FindComponent/none");

}  // namespace
