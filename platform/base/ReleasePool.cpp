#include "platform/base/ReleasePool.h"

#include <vector>

#include "platform/base/Object.h"

namespace tib {
namespace {

struct PooledObjects {
  std::vector<const Object*> objects;

  // Destructors may pool further objects, so the end is read anew at each step.
  void releaseFrom(size_t start) {
    while (objects.size() > start) {
      const Object* last = objects.back();
      objects.pop_back();
      last->release();
    }
  }

  ~PooledObjects() { releaseFrom(0); }
};

thread_local PooledObjects pooled;

}  // namespace

ReleasePool::ReleasePool() : _start(pooled.objects.size()) {}

ReleasePool::~ReleasePool() { drain(); }

void ReleasePool::drain() { pooled.releaseFrom(_start); }

void ReleasePool::add(const Object* object) {
  if (!object) return;
  object->retain();
  pooled.objects.push_back(object);
}

}  // namespace tib
