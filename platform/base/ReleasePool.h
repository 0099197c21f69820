#pragma once

#include <cstddef>

namespace tib {

class Object;

/// Keeps what factories make alive until somebody owns it. Pools nest, each thread has its own, and
/// the run loop opens one for every turn. Whatever is pooled outside any pool lives until its thread ends.
class ReleasePool {
public:
  ReleasePool();
  ~ReleasePool();
  ReleasePool(const ReleasePool&) = delete;
  ReleasePool& operator=(const ReleasePool&) = delete;

  /// Lets go of everything pooled since this pool was opened.
  void drain();

  /// Holds `object` in this thread's innermost pool.
  static void add(const Object* object);

private:
  size_t _start;
};

}  // namespace tib
