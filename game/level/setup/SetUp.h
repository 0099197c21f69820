#pragma once

namespace tib {

struct Level;
struct LevelRequest;

/// Prepares a whole run: flags, sound, sheets, interface, map, scenery and every object.
void setUpLevel(Level& level, const LevelRequest& request);

}  // namespace tib
