#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

// What the engine knows about one concrete component class: which of the types searched for it is, decided
// once per (class, searched type) so that lookups compare flags instead of running dynamic_cast.
class ComponentType {
 public:
  // The record of the component's concrete class.
  static ComponentType& Of(const Component& component);

  // A small number for each type searched for, handed out on first use.
  template <class T>
  static std::size_t SearchId() {
    static const std::size_t id = AddSearch(&IsA<T>);
    return id;
  }

  // Whether components of this class are of the searched type; `sample` is one of them.
  bool Matches(std::size_t searchId, const Component& sample) {
    if (searchId < answers_.size() && answers_[searchId] != Answer::UNKNOWN) return answers_[searchId] == Answer::YES;
    return Decide(searchId, sample);
  }

  // The component as a T, once Matches said it is one.
  template <class T>
  static T* Cast(Component* component) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);
    }
  }

 private:
  using Test = bool (*)(const Component&);
  template <class T>
  static bool IsA(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  static std::size_t AddSearch(Test test);
  bool Decide(std::size_t searchId, const Component& sample);

  enum class Answer : signed char { UNKNOWN, NO, YES };
  std::vector<Answer> answers_;
};

}  // namespace engine
