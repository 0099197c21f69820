#pragma once

namespace tib {

/// The save of a new installation, as far as the migrations do not write it.
void writeFirstRunValues();

/// Gives the tutorial's five stages one state: 0 is not begun, 3 done.
void setTutorialStages(int state);

}  // namespace tib
