#pragma once

#include "platform/base/Geometry.h"

namespace tib {

class CCSprite;
struct World;

/// Node tags that say which list `Loeschen2` takes a sprite out of.
inline constexpr int debrisTag = 100;
inline constexpr int transientItemTag = 101;

/// Plays a puff or a splash through its frames, and then removes it.
void AnimationCoin(World& world, CCSprite& effect);
/// Takes a sprite out of its list and off the screen. Only an action may call it, never a walk.
void Loeschen2(World& world, CCSprite& sprite);

/// The first picture of a puff that `AnimationCoin` is to play.
CCSprite* puffSprite(const World& world);
/// Has `AnimationCoin` play an effect a moment from now.
void playSoon(World& world, CCSprite& effect);
/// Plays a puff or a splash at a point of the level layer, as an object of `itemArray`.
void addEffectItem(World& world, CCSprite* effect, Point position);
/// Lets a sprite on the map fall with the debris, and fade away after `seconds`.
void addDebris(World& world, CCSprite* piece, double seconds);

/// Harmless effects at a point of the map, which remove themselves.
CCSprite* addPuff(World& world, Point onMap, float scale = 1);
void addSparkle(World& world, Point onMap);

}  // namespace tib
