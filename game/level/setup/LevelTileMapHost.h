#pragma once

#include "engine/world/tilemap/TileMapHost.h"
#include "game/common/Keys.h"
#include "game/level/gameEngine.h"

namespace tib {

/// Answers the tile layers' questions from the save store and the level that is being built.
class LevelTileMapHost : public TileMapHost {
public:
  bool inGame() const override { return key::inGame.asBool(); }
  bool mergeTileMaps() const override { return key::mergeTileMaps.asBool(); }
  bool duskvaleEnabled() const override { return Edition::current().dusk(); }

  int getMapSizeTiles() const override {
    const gameEngine* engine = gameEngine::sharedInstance();
    return engine ? engine->getMapSizeTiles() : 0;
  }
  void setMapSizeTiles(int cells) override {
    if (gameEngine* engine = gameEngine::sharedInstance()) engine->setMapSizeTiles(cells);
  }
};

}  // namespace tib
