#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// What the engine knows about one concrete component class: which of the types searched for it is, decided
// once per (class, searched type) so that lookups compare numbers instead of asking the class hierarchy.
// The question itself needs no RTTI: the component is thrown as a pointer to its own class and caught as a
// pointer to the searched type, which the language matches for any unambiguous public base, and only the
// component classes' exception type info is kept for that.
class ComponentType {
 public:
  // The record of concrete class C (the class each component was made as).
  template <class C>
  static ComponentType& Of() {
    static ComponentType type(&Raise<C>);
    return type;
  }

  // A small number for each type searched for, handed out on first use.
  template <class T>
  static std::size_t SearchId() {
    static const std::size_t id = AddSearch(&Catch<T>);
    return id;
  }

  // Whether components of this class are of the searched type; `sample` is one of them.
  bool Matches(std::size_t searchId, const Component& sample) {
    if (searchId < offsets_.size() && offsets_[searchId] != UNKNOWN) return offsets_[searchId] != NOT_ONE;
    return Decide(searchId, sample) != NOT_ONE;
  }

  // The component as a T, once Matches said it is one.
  template <class T>
  static T* Cast(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(component);
    } else {
      // Another base of the component's class, as far from the component as that class puts it.
      return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + Offset(*component, SearchId<T>()));
    }
  }

 private:
  // Where the searched base lies from the component, or one of these two.
  using Distance = std::int32_t;
  static constexpr Distance UNKNOWN = std::numeric_limits<Distance>::min();
  static constexpr Distance NOT_ONE = UNKNOWN + 1;

  using Thrower = void (*)(const Component&);
  using Test = Distance (*)(Thrower, const Component&);

  explicit ComponentType(Thrower raise) : raise_(raise) {}

  template <class C>
  [[noreturn]] static void Raise(const Component& component) {
    throw static_cast<const C*>(&component);
  }
  template <class T>
  static Distance Catch(Thrower raise, const Component& component) {
    try {
      raise(component);
    } catch (const T* found) {
      return static_cast<Distance>(reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(&component));
    } catch (...) {
    }
    return NOT_ONE;
  }
  static std::vector<Test>& SearchTests();
  static std::size_t AddSearch(Test test);
  static Distance Offset(const Component& component, std::size_t searchId);
  Distance Decide(std::size_t searchId, const Component& sample);

  Thrower raise_;
  std::vector<Distance> offsets_;
};

}  // namespace engine
