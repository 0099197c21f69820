#pragma once

// Where the hero's physics meets the rules: what the tiles that he touches do to him, and he to them.

namespace tib {

struct Level;

/// Probes the tiles around the hero: the pit, duskvale's spikes, and whatever his head hits.
void Collision(Level& level);
/// Moves him by his speeds, and acts on the tiles that his feet end up in.
void Bewegen(Level& level);

/// Pauses the level under a `gameTutorial`.
void openHint(Level& level, int number);

}  // namespace tib
