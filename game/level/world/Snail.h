#pragma once

namespace tib {

class CCSprite;
struct World;

/// A stomped or shot snail withdraws for five seconds.
void hideInShell(const World& world, CCSprite& snail);
void showClosedShell(CCSprite& snail);

}  // namespace tib
