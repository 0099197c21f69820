#pragma once

#include "game/common/Edition.h"
#include "game/common/save/SaveKey.h"

namespace tib {

/// Editions 1 and 2 keep most of a slot's numbers as text.
inline void storeSlotNumber(const Edition& edition, SaveKey key, int number) {
  edition.is(3) ? key.set(number) : key.setAsText(number);
}

}  // namespace tib
