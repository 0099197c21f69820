#pragma once

namespace tib {

/// Readies the save for this launch: what every launch writes, the values of a new installation, and the
/// migrations that an older one still needs. The settings must be loaded.
void setUserDefaults();

}  // namespace tib
