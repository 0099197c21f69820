#pragma once

namespace tib {

struct Level;

/// Revives the hero by playing his trail backwards to safe ground.
void buytimeBack(Level& level);
/// Records one frame of the trail, or plays one back.
void calculateTimeBackArray(Level& level);

}  // namespace tib
