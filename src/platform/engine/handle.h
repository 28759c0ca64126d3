#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace quill {

/// Base of everything a `Handle` can point at: objects and components.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked() = default;
  ~Tracked() { *alive_ = false; }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A weak reference to an object or a component. It tests false when it is empty or its target has been
/// destroyed, and using it then throws instead of dangling.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), alive_(static_cast<const Tracked&>(target).alive_) {}
  Handle(T* target) {
    if (target != nullptr) *this = Handle(*target);
  }

  /// The target, or null.
  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const {
    T* target = get();
    if (target == nullptr) throw std::logic_error("use of an object that does not exist");
    return target;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// A handle that a scene has to set. It has no empty state, so a component's `Setup` with one left out does
/// not compile.
template <class T>
class Ref : public Handle<T> {
 public:
  Ref(T& target) : Handle<T>(target) {}
};

}  // namespace quill
