#pragma once

namespace tib {

class CCSprite;
struct Level;

/// Goes on with the fight when a guardian, the wizard or a boss has got over a hit.
void endGegnerHelp(Level& level, CCSprite& enemy);

}  // namespace tib
