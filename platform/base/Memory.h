#pragma once

namespace tib {

/// Gives the pages that the heap holds free back to the system. Freed memory otherwise stays with the
/// process, so a screen that lets go of its pictures would not become any smaller.
void returnFreeMemory();

}  // namespace tib
