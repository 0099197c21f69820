#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/base/Object.h"
#include "platform/base/ReleasePool.h"

namespace tib {

/// An owning pointer to an `Object`. It converts to and from `T*`, and a field of this type needs no
/// more than a forward declaration of `T`.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object) { hold(); }
  Ref(const Ref& other) : _object(other._object) { hold(); }
  Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

  ~Ref() {
    if (_object) std::exchange(_object, nullptr)->release();
  }

  // The old object goes last, so its destructor already sees the new value.
  Ref& operator=(Ref other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }

  T* get() const { return static_cast<T*>(_object); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return _object != nullptr; }

private:
  void hold() const {
    if (_object) _object->retain();
  }

  Object* _object = nullptr;
};

/// A zeroed object whose `init…` has not run, outside the pool.
template <class T>
Ref<T> allocate() {
  return Ref<T>(new T());
}

/// Keeps `object` alive until the end of this turn of the run loop.
template <class T>
T* autorelease(T* object) {
  ReleasePool::add(object);
  return object;
}

/// A pooled `T`, or null when `initialise` answers false.
template <class T, class Initialiser>
T* create(Initialiser&& initialise) {
  const Ref<T> object = allocate<T>();
  return initialise(object.get()) ? autorelease(object.get()) : nullptr;
}

/// A pooled `T` set up by its plain `init`.
template <class T>
T* create() {
  return create<T>([](T* object) { return object->init(); });
}

}  // namespace tib

/// The body of a factory: `return TIB_CREATE(CCMoveBy, initWithDuration(duration, offset));`
#define TIB_CREATE(Class, ...) ::tib::create<Class>([&](Class* created) { return created->__VA_ARGS__; })
