#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;

}  // namespace

uint64_t tib::allocationCount() { return allocations; }

// The sanitizer brings its own operators, and objects when they are mixed with others.
#ifndef __SANITIZE_ADDRESS__

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
