#pragma once

#include "engine/core/nodes/CCLayer.h"
#include "engine/core/support/Types.h"
#include "game/common/Edition.h"
#include "game/common/SharedInstance.h"
#include "game/level/state/Gids.h"

namespace tib {

class CCActionInterval;
class CCSprite;

/// A tree, bush or flower that sways in the wind. Its origin is where it meets the ground.
class gameDecoration : public CCLayer, public SharedInstance<gameDecoration> {
public:
  /// `slopedGid` is the terrain in the same cell. A look that lacks the plant gives an empty layer.
  static gameDecoration* createGameDecoration(Gid type, uint32_t levelType, Gid slopedGid) {
    return TIB_CREATE(gameDecoration, initWithType(type, levelType, slopedGid));
  }
  bool initWithType(Gid type, uint32_t levelType, Gid slopedGid);

  /// How far it reaches sideways and upwards, for the culling.
  float Weite() const { return _extent.x; }
  float Hoehe() const { return _extent.y; }

private:
  void buildTree();
  void addTreePart(int part);
  void buildBush();
  void buildShrub(Gid slopedGid);
  bool shrubSways() const;
  void buildFlower(Gid slopedGid);
  CCSprite* addPlant(int number, int64_t z = 0);
  void fitToSlope(CCSprite& plant, Gid slopedGid) const;
  void leanAndSway(CCSprite& plant, float lean);
  void swayAfter(CCSprite& plant, double seconds);
  void effektDecoration(CCNode* plant);
  CCActionInterval* swayOf(const CCNode& plant) const;

  Edition _edition;
  float tileSize = 0;
  int Performance = 0;
  Gid decorationType = 0;
  uint32_t levelTypeGlobal = 0;
  ccVertex2F _extent;
};

}  // namespace tib
