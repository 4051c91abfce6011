#pragma once

#include <memory>

namespace engine {

// A weak reference to a scene object or component: reads as empty once the target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  explicit Handle(const std::shared_ptr<T>& target) : weak_(target), raw_(target.get()) {}
  template <class U>
  Handle(const Handle<U>& other) : weak_(other.weak_), raw_(other.raw_) {}

  T* Get() const { return weak_.expired() ? nullptr : raw_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Handle(); }

 private:
  template <class U>
  friend class Handle;
  std::weak_ptr<T> weak_;
  T* raw_ = nullptr;
};

// The handle of a live scene object or component.
template <class T>
Handle<T> HandleOf(T& target) {
  return Handle<T>(std::static_pointer_cast<T>(target.shared_from_this()));
}

}  // namespace engine
