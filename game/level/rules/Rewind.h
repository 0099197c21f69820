#pragma once

namespace tib {

struct Level;

/// Makes where the map and the hero are now the trail's first record, the one a full rewind returns to.
void markTrailStart(Level& level);
/// Revives the hero by playing his trail backwards to safe ground.
void buytimeBack(Level& level);
/// Records one frame of the trail, or plays one back.
void calculateTimeBackArray(Level& level);

}  // namespace tib
