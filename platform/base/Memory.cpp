/*
 * Asks glibc's malloc_trim to return free heap pages, keeping no slack.
 */
#include "platform/base/Memory.h"

#include <malloc.h>

namespace tib {

void returnFreeMemory() { malloc_trim(0); }

}  // namespace tib
