#pragma once

namespace tib {

struct Level;

/// Revives the hero by playing his trail backwards to safe ground.
void buytimeBack(Level& level);

}  // namespace tib
