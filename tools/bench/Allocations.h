#pragma once

#include <cstdint>

namespace tib {

/// How often this thread has called `operator new`.
uint64_t allocationCount();

}  // namespace tib
