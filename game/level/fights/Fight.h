#pragma once

namespace tib {

class CCSprite;
struct Level;

/// One tick of a guardian, the wizard or a boss.
void calcEndGegner(Level& level, CCSprite& enemy);
/// Goes on with the fight when a guardian, the wizard or a boss has got over a hit.
void endGegnerHelp(Level& level, CCSprite& enemy);
/// Ends the level as won, once.
void winFight(Level& level);

}  // namespace tib
