/*
 * Gives three otherwise empty layer classes a common setup: the tile measures and a shared
 * instance for each class.
 */
#pragma once

#include "engine/core/nodes/CCLayer.h"
#include "game/common/Keys.h"
#include "game/common/SharedInstance.h"

// Classes set aside for portals, the hero and enemies, which today are plain sprites.

namespace tib {

// `Self` is the deriving class, which gives each one a `SharedInstance` base of its own.
template <class Self>
class ReservedObject : public CCLayer, public SharedInstance<Self> {
public:
  bool initWithType(int /*type*/) {
    if (!init()) return false;
    tileSize = key::tileSize.asFloat();
    // A tile size of 54 gives a factor of 2.
    tileFactor = tileSize / 27;
    // Comes last, so a layer whose `init` failed is not registered.
    this->becomeSharedInstance();
    return true;
  }

  float tileSize = 0;
  float tileFactor = 0;
};

class gamePortal : public ReservedObject<gamePortal> {
public:
  static gamePortal* createGamePortal(int type) { return TIB_CREATE(gamePortal, initWithType(type)); }
};

class gameTib : public ReservedObject<gameTib> {
public:
  static gameTib* createGameTib(int type) { return TIB_CREATE(gameTib, initWithType(type)); }
};

class gameEnemy : public ReservedObject<gameEnemy> {
public:
  static gameEnemy* createGameEnemy(int type) { return TIB_CREATE(gameEnemy, initWithType(type)); }
};

}  // namespace tib
