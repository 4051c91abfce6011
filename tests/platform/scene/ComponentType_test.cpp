#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/scene/SceneObject.h"

using namespace engine;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
// Searched types that are not components, and a base that puts them away from the component.
struct Marker {
  virtual ~Marker() = default;
  int mark = 7;
};
struct Padding {
  virtual ~Padding() = default;
  double room[3] = {};
};
struct MarkedFirst : Component, Marker {};
struct MarkedLate : Padding, Component, Marker {};
struct PrivatelyMarked : Component, private Marker {};
struct MarkerA : Marker {};
struct MarkerB : Marker {};
struct MarkedTwice : Component, MarkerA, MarkerB {};

// A C's search for a T finds what the language's own conversion of a C* to a T* gives: the same object
// for a public, unambiguous base, the right subobject for a second base, nothing otherwise. Asked twice:
// the second answer is the one the class's record kept.
template <class C, class T>
void ExpectSearchFindsTheConversion(const char* label) {
  SCOPED_TRACE(label);
  HeadlessRuntime runtime;
  SceneObject& object = runtime.CreateObject("object");
  C& component = object.AddComponent<C>();
  T* expected = nullptr;
  if constexpr (std::is_convertible_v<C*, T*>) expected = &component;
  for (int ask = 0; ask < 2; ++ask) {
    EXPECT_EQ(object.FindComponent<T>(), expected);
    EXPECT_EQ(component.template Is<T>(), expected != nullptr);
  }
}

}  // namespace

TEST(ComponentType, SearchFindsWhatTheConversionGives) {
  ExpectSearchFindsTheConversion<Base, Base>("own class");
  ExpectSearchFindsTheConversion<Derived, Base>("base class");
  ExpectSearchFindsTheConversion<Derived, Component>("the root");
  ExpectSearchFindsTheConversion<Base, Derived>("a class derived from it");
  ExpectSearchFindsTheConversion<Other, Base>("a sibling");
  ExpectSearchFindsTheConversion<MarkedFirst, Marker>("an interface");
  ExpectSearchFindsTheConversion<MarkedLate, Marker>("an interface after another base");
  ExpectSearchFindsTheConversion<MarkedLate, Padding>("a base before the component");
  ExpectSearchFindsTheConversion<Derived, Marker>("an interface it lacks");
  ExpectSearchFindsTheConversion<PrivatelyMarked, Marker>("a private base");
  ExpectSearchFindsTheConversion<MarkedTwice, Marker>("an ambiguous base");
  ExpectSearchFindsTheConversion<MarkedTwice, MarkerB>("one of two paths");
}

// One search across classes whose searched base lies at different places: each is reached at its own.
TEST(ComponentType, EachClassKeepsItsOwnPlaceOfABase) {
  HeadlessRuntime runtime;
  SceneObject& root = runtime.CreateObject("root");
  Marker& late = root.AddComponent<MarkedLate>();
  Marker& first = runtime.CreateObject("child", &root).AddComponent<MarkedFirst>();
  Marker& lateAgain = runtime.CreateObject("second child", &root).AddComponent<MarkedLate>();
  std::vector<Marker*> found;
  root.FindComponentsInTree(found);
  EXPECT_EQ(found, (std::vector<Marker*>{&late, &first, &lateAgain}));
  for (const Marker* marker : found) EXPECT_EQ(marker->mark, 7);
}
