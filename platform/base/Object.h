#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace tib {

/// The root of everything that is shared by reference count. Own one through `Ref<T>`; make one
/// through `create<T>()` or `TIB_CREATE` (Ref.h). Constructors only zero: the work belongs in `init…`.
class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void retain() const { _retainCount.fetch_add(1, std::memory_order_relaxed); }
  void release() const;
  int retainCount() const { return _retainCount.load(std::memory_order_relaxed); }

  /// Identity, unless a class knows better.
  virtual bool isEqual(const Object* other) const { return this == other; }

  /// The dynamic class, without its namespace.
  std::string className() const;
  virtual std::string description() const;

  /// Sets a numeric property by name. An override handles its own keys and passes the rest to its
  /// base; a key that nobody knows raises an `Exception` here.
  virtual void setValueForKey(float value, std::string_view key);

  /// How many objects exist in the process, for finding leaks.
  static long liveCount();

protected:
  /// "Class = 0x…", with which every description begins.
  std::string classAndAddress() const;

private:
  mutable std::atomic<int> _retainCount{0};
};

/// An object that the scheduler can call once a frame.
class Updatable : public Object {
public:
  virtual void update(double /*delta*/) {}
};

template <class Kind>
bool isKindOf(const Object* object) {
  return dynamic_cast<const Kind*>(object) != nullptr;
}

}  // namespace tib
