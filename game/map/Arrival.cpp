/*
 * Stages the opening seconds on the map as a chain of timed actions on the scene. startProgramme
 * either sends the player's head to a new level or offers a popup. On an arrival, arrive locks
 * touch and schedules jump, which ends in land, and later handOver, which picks what the player
 * sees next. Music starts on its own timer, whichever way was taken.
 */
#include "game/map/Arrival.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Sounds.h"
#include "game/map/Hint.h"
#include "game/map/Launch.h"
#include "game/map/Overlays.h"
#include "game/map/Pots.h"
#include "game/map/Tournament.h"
#include "game/map/Treasure.h"

namespace tib::worldmap {
namespace {

constexpr int starterBoosters = 2;
/// The comics after duskvale's first five worlds.
constexpr int comicsAfterBosses[] = {2, 3, 5, 4, 6};

/// Such a save plays without the bags.
bool isWithoutBags() { return key::newUser4.asText() == "TRUE"; }

// The growth lasts 0.4125 seconds, just as long as the three fades together (0.0375 + 0.1875 +
// 0.1875), after which the ring removes itself. The lag lets land send out a second ring behind
// the first.
void addRing(const MapScene& map, double lag) {
  CCSprite* ring =
      hub::addPicture(*map.land.WorldMap, "EffectRing.png", map.markers.playersHead->position(), 2.25f, 14);
  ring->setOpacity(0);
  ring->runAction(sequence(delay(lag), scaleTo(0.4125, 5.4f)));
  ring->runAction(sequence(delay(lag), fadeIn(0.0375), delay(0.1875), fadeOut(0.1875), removeSelf()));
}

void land(MapScene& map) {
  if (!map.edition.is(3)) playEffect("new_level.caf");
  if (map.markers.LevelFontGlobal) map.markers.LevelFontGlobal->runAction(fadeIn(0.75));
  for (CCSprite* mark : map.markers.GoldGlobal) mark->runAction(fadeTo(0.75, dimmed));
  addRing(map, 0);
  addRing(map, 0.1875);
}

void jump(MapScene& map) {
  playEffect("jump1.caf", 0.8f, 0.5f, 0.3f);
  // While this is set, stepCamera follows the head's target. It clears the flag itself once the
  // target is near the centre.
  map.view.StartAnimation = true;
  CCSprite& head = *map.markers.playersHead;
  head.runAction(sequence(jumpTo(1, map.markers.PlayersHeadGoToPositon, 40 * map.layout.iPadFactor),
                          call(hub::bound(map, land))));
  head.runAction(sequence(scaleTo(0.5, 0.9f), scaleTo(0.5, 0.7f)));
}

/// 0 unless one of duskvale's bosses has just been beaten.
int comicAfterBoss(const MapScene& map) {
  // With mapLevel 20 and iLevel 21, world is 2 and the comic is 3. A mapLevel of 0 also divides by
  // 10, and the check for world >= 1 keeps it from indexing before the array.
  const int world = map.mapLevel / 10;
  const bool isBeaten = map.edition.dusk() && map.mapLevel % 10 == 0 && map.iLevel - 1 == map.mapLevel;
  return isBeaten && world >= 1 && world <= std::ssize(comicsAfterBosses) ? comicsAfterBosses[world - 1] : 0;
}

// The order is a ranking, and the first case that applies ends the call. The exchange clears
// tutorialComplete as it reads it, so the tutorial is started once for each time the flag is set.
void handOver(MapScene& map) {
  if (const int comic = comicAfterBoss(map)) return pushStory(map, comic);
  if (std::exchange(map.hint.tutorialComplete, false)) return startTutorial(map);
  if (map.treasure.schatzBekommen != Treasure::Stage::none) return;
  if (map.tutorialVar != 0) return pushPlaySofort(map);
  if (openDeal(map) || map.overlays.SocialP) return;
  if (map.iLevel == map.mapLevel || !openSocialPopup(map)) pushPlaySofort(map);
}

void arrive(MapScene& map) {
  map.touchEnabledVariable = false;
  map.setTouchEnabled(false);
  // Seconds between the start of the jump and handOver. On the first visit 0.9 remain, so handOver
  // comes 3.4 seconds after arrive, plus whatever time stageBags asks for.
  double stay = 2.9;
  if (map.tutorialVar == 0 && map.iLevel == 1 && map.mapLevel == 0) {
    map.hint.tutorialComplete = map.openPopup = true;
    map.land.WorldMap->setScale(0.86f);
    stay -= 2;
  }
  if (map.tutorialVar == 0 && !isWithoutBags()) stay += stageBags(map);
  map.runAction(
      sequence(delay(2.5), call(hub::bound(map, jump)), delay(stay), call(hub::bound(map, handOver))));
}

void startMusic(MapScene& map) {
  // A level has been started already.
  if (MapScene::sharedInstance() != &map) return;
  if (!map.noMusic) audio().playBackgroundMusic("MainMenu.mp3");
  // In edition 1 the sound key rules music and effects alike. Elsewhere the music key rules the
  // music, and the effects' volume is left as it is.
  if (map.edition.is(1)) {
    audio().setBackgroundMusicVolume(key::sound.asBool() ? 0.25f : 0);
    audio().setEffectsVolume(key::sound.asBool() ? 0.9f : 0);
  } else {
    audio().setBackgroundMusicVolume(!key::music.asBool() ? 0 : map.edition.is(2) ? 0.3f : 1);
  }
}

}  // namespace

void welcome(MapScene& map) {
  CCSprite& head = *map.markers.playersHead;
  if (map.tutorialVar != 0)
    return head.setPosition(map.edition.is(2) ? map.scaled(128, 250) : map.scaled(198, 260));
  // Counts are raised to the starter number but never lowered: 1 becomes 2, while 3 stays. The
  // test against Boost::C relies on the order of the enumerators.
  for (const Boost boost : {Boost::A, Boost::B, Boost::C, Boost::D, Boost::E}) {
    if (countKey(boost).asInt() >= starterBoosters) continue;
    countKey(boost).set(starterBoosters);
    if (boost <= Boost::C) availableKey(boost).set(true);
  }
  head.setPosition(map.edition.dusk() ? map.scaled(624, 245) : map.scaled(528, 208));
  if (map.edition.dusk()) key::lives.setAsText(hub::availableHearts);
}

void startProgramme(MapScene& map) {
  map.touchEnabledVariable = true;
  if (map.mapLevel != map.iLevel || map.progress.allPotsCollected != 0) {
    arrive(map);
  } else if (map.progress.newModeAvailable) {
    createNewModePopup(map);
  } else {
    openDeal(map);
  }
  map.runAction(sequence(
      delay(1.5), call(hub::bound(map, [](MapScene& held) { held.fingers.touchNochZuEarly = false; }))));
  map.runAction(sequence(delay(2), call(hub::bound(map, startMusic))));
  if (isWithoutBags()) hideBags(map);
}

}  // namespace tib::worldmap
