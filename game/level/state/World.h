#pragma once

#include "game/common/Edition.h"
#include "game/common/Layout.h"
#include "game/level/state/Hero.h"
#include "game/level/state/Kinds.h"
#include "game/level/state/Objects.h"
#include "game/level/state/Terrain.h"
#include "game/level/state/View.h"

namespace tib {

class CCLayer;

/// The device's measures, with what only a level needs.
struct LevelLayout : Layout {
  float Controloffset = 0;
  int ip5Offset = 0;  ///< A quarter of the width beyond the design's 480.
  bool Retina = false;
  int Performance = 0;  ///< The device's class: 1 weak to 4 strong, and 5 for one slow device.
};

/// What kind of run this is. Fixed once the level is built.
struct Run {
  int mLevelGlobal = 0;    ///< The number that the level was started with.
  uint32_t levelType = 0;  ///< The look.
  int mapversionCCS = 0;   ///< The A/B variant.
  int bonusLevelEnabled = 0;
  int levelParts = 1;
  int selectedPart = 1;
  int endLevel = 0;
  int maxLevels = 0;
  bool newVersionPrototype = false;
  bool speedMode = false;   ///< A friend race.
  bool SpeedLevel = false;  ///< A swarm chases the hero.
  bool Sound = false;
  bool dailyChallengeAvailable = false;
  bool dailyChallengeAnimation = false;
  bool dailyChallengeAnimationEnd = false;
  int tibEloValue = 0;
  float dailyChallengeEnemySpeed = 0;
  int mapSizeSaved = 0;  ///< Cells of the daily parts joined so far.
  float FinishPosition = 0;
  Point ShadowPunkt;

  bool isPlainVariant() const { return mapversionCCS == plainVariant; }
  bool isLastPart() const { return selectedPart == levelParts; }
};

/// What can be seen and touched in a level. Code that takes a `World` knows nothing of the interface, the
/// score or the save store.
struct World {
  explicit World(CCLayer& layer) : layer(layer) {}

  CCLayer& layer;
  Edition edition;
  LevelLayout layout;
  Run run;
  Terrain terrain;
  Hero hero;
  Objects objects;
  Batches batches;
  LevelView view;
  Backdrop backdrop;
  /// What the animations count by: frames of play, and ticks of 1/14 s.
  int frames = 0;
  int ticks = 0;

  float ts() const { return layout.tileSize; }
  float tf() const { return layout.tileFactor; }
  Point heroOnMap() const { return hero.position() - terrain.scroll(); }
  /// A bonus level outside duskvale ends when its time runs out, and its end rainbow has no part in it.
  bool endsByClock() const { return run.bonusLevelEnabled != 0 && !edition.dusk(); }
};

}  // namespace tib
