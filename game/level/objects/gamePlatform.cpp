/*
 * Sets up a platform from its kind and path: picture, behaviour type and starting counters, which
 * differ by edition. `initWithType` copies the path first and then lets `becomeKind` pick a setup,
 * which may override the defaults. `gelandet` and `setPlatformAufStart` are called later, on a
 * landing and to rewind a path platform.
 */
#include "game/level/objects/gamePlatform.h"

#include "game/common/Keys.h"
#include "game/common/LevelControl.h"
#include "game/common/Nodes.h"
#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

/// True once in a player's life: for the first platform of the last tutorial level.
bool claimFirstTutorialPlatform() {
  // The flag's existence is what counts, not its value. A true answer uses it up, so callers
  // should test their other conditions first.
  if (key::selectedLevel.asInt() != firstTutorialLevel + 5 || key::firstTimeTutorialFlag.exists())
    return false;
  key::firstTimeTutorialFlag.set("TRUE");
  return true;
}

}  // namespace

bool gamePlatform::initWithType(int kind, const PlatformPath& positions) {
  if (!init()) return false;
  _edition = Edition::current();
  tileSize = key::tileSize.asFloat();
  tileFactor = tileSize / 27;
  // A default that `becomePathPlatform` may replace, so it has to be set before `becomeKind`.
  sloped = tileSize;
  copyPath(positions);
  becomeKind(kind);
  becomeSharedInstance();
  return true;
}

// Stops at a (0, 0) that follows a doubled point. The path 0, A, A, 0 ends with a stop, and 0, A,
// A, A, 0 also falls. That closing zero is included in `gesamtStellen`. A path without a doubled
// point is copied to the full length of the array.
void gamePlatform::copyPath(const PlatformPath& positions) {
  for (int i = 0; i < std::ssize(positions); ++i) {
    ++gesamtStellen;
    allPositions[i] = positions[i];
    const Point last = pathPoint(i - 2);
    if (positions[i] != Point() || last == Point() || pathPoint(i - 1) != last) continue;

    hasAnEnd = true;
    const bool falls = pathPoint(i - 3) == last;
    // A value other than zero marks the platform as one that falls at its end.
    if (falls) fliegtRunter = 0.1f;
    logProgress("{}", falls ? "Ende mit runter:)" : "Ende :)");
    return;
  }
}

void gamePlatform::becomeKind(int kind) {
  switch (kind) {
    case platformKind::onWater: return becomeFloating(!_edition.is(1));
    case mark::floatingWood:
      becomeFloating(false);
      // The first tutorial wood lasts 20 frames instead of `floatingFrames`. The edition tests
      // come first so that other editions do not use up the flag.
      if (!_edition.is(1) && !_edition.dusk() && claimFirstTutorialPlatform()) Move = 20;
      return;
    case platformKind::pathCoin:
      startedMove = true;
      return become(_edition.picture("pickup_coin_01"), platform::path, 1, tileSize);
    case mark::oneTilePlatform:
    case platformKind::delayedFall:
    case mark::fallingPlatform: return becomeFalling(kind);
    case mark::fadingPlatform: return become(_edition.picture("Platform5"), platform::fading, 0, 1);
    case mark::sinkingPlatform: return become(_edition.picture("Platform3"), platform::sinking, 0, 0);
    case mark::pathPlatformA:
    case mark::pathPlatformB:
    case mark::pathPlatformC: return becomePathPlatform();
    default:
      // 23 is platform 2 of a group with a radius of 3 tiles. A kind that matches nothing here is
      // left without a picture or type.
      if ((kind >= 11 && kind <= 56) || kind >= platformKind::single) becomeRotating(kind);
  }
}

// `Move` and `help` are working values whose meaning depends on the type: a floating platform
// keeps its frames in `Move`.
void gamePlatform::become(std::string_view frame, int type, float move, float counter) {
  initWithSpriteFrameName(frame);
  Type = static_cast<float>(type);
  Move = move;
  help = counter;
}

// Duskvale's lily is one picture. The others are two halves: this sprite, anchored at its right
// edge, and a child beside it. Names come out as `Platform7_1.png` for a lily or
// `Platform2_1a.png` for the later wood.
void gamePlatform::becomeFloating(bool isLily) {
  seeRose = isLily;
  if (isLily && _edition.dusk()) {
    become("Platform7_1a.png", platform::sinkingLily, floatingFrames, 0);
    setAnchorPoint({0.5, 0.67});
    return;
  }

  const bool laterWood = !isLily && (_edition.dusk() || _edition.is(2));
  const auto half = [&](int number) {
    return fmt::format("Platform{}_{}{}.png", isLily ? 7 : 2, number, laterWood ? "a" : "");
  };
  become(half(1), platform::floating, floatingFrames, 0);
  setAnchorPoint({1, 0.45});
  CCSprite* secondHalf = place(*this, frameSprite(half(2)), Point(2.3, 0.3) * tileSize);
  if (laterWood) secondHalf->setAnchorPoint({0.81, 0.5});
}

// The kind makes a difference only in duskvale, where the one-tile platform also takes its picture
// from the level's look.
void gamePlatform::becomeFalling(int kind) {
  if (_edition.is(1)) {
    become("FlyingPlatform.png", platform::falling, 0, 0);
    startedMove = claimFirstTutorialPlatform();
  } else if (!_edition.dusk() || kind == mark::fallingPlatform) {
    become(_edition.picture("Platform4"), platform::falling, 0, 0);
  } else if (kind == platformKind::delayedFall) {
    become("Platform1a.png", platform::falling, 0, 30);
    fliegtRunter = 0.1f;
  } else {
    const uint32_t levelType = LevelControl::sharedInstance()->getLevelType();
    become(fmt::format("OneTile_{}.png", levelType), platform::falling, 0, -30);
    fliegtRunter = 0.1f;
  }
}

void gamePlatform::becomePathPlatform() {
  if (_edition.is(1)) {
    become("FlyingPlatform.png", platform::path, 1, 1);
    currentPosition = 1;
    // This always comes to 27 frames, whatever the tile size.
    sloped = tileSize / tileFactor;
  } else if (_edition.is(2)) {
    become("Platform1a.png", platform::path, 1, 1);
    // Half of the segment's `sloped` frames, so the platform starts midway.
    durchgang = 0.5f * tileSize;
  } else {
    become(_edition.picture("Platform1"), platform::path, 1, 1);
  }
}

void gamePlatform::gelandet() {
  const bool dips = isOneOf(Type, platform::path, platform::floating, platform::fading, platform::rotating);
  // A dip that is already running is not restarted by another landing.
  if (dips && geldandetCounter == 0) geldandetCounter = -10;
}

// Resets the motion but not the position, which the caller has to restore.
void gamePlatform::setPlatformAufStart() {
  if (Type != platform::path) return;
  forwards = true;
  startedMove = moveEnded = false;
  geldandetCounter = chainCount = speedVerlangsamen = gesamtStellen = currentPosition = 0;
  durchgang = 0;
  // Back to the initial falling speed; zero stays zero, so a path without a fall does not gain
  // one.
  if (fliegtRunter != 0) fliegtRunter = 0.1f;
  sloped = tileSize;
  Move = help = 1;
}

}  // namespace tib
