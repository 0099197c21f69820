#pragma once

#include "platform/base/Clock.h"

namespace tib {

/// 1 to 366, in local time.
int dayOfYear(Date date);
/// Weeks begin on Sunday, and week 1 is the one that has the first of January.
int weekOfYear(Date date);

}  // namespace tib
