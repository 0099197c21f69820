#pragma once

namespace tib {

/// Tells the screens how to make each other, and fills in the engine's hooks.
void wireScreens();

}  // namespace tib
