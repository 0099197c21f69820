/*
 * Fills an empty save with its starting values. setUserDefaults calls writeFirstRunValues while
 * key::language is absent, and writeInstallation sets that key, so the next launch passes it by.
 * The call falls between two rounds of migrations: it overwrites the finished tutorial that the
 * first round puts into a save, and the second round then adds further keys.
 */
#include "game/shell/FirstRun.h"

#include "game/common/Costumes.h"
#include "game/common/Edition.h"
#include "game/common/Keys.h"
#include "game/shell/GameSettings.h"
#include "game/shell/LaunchKeys.h"
#include "platform/base/Numbers.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

void writeInstallation() {
  const std::string version = settings::text("bundleVersion");
  setAll({key::userLevelTracking, key::currentVersion}, version);
  // Turns version 1.5 into 6: 15 less 10 plus 1. Version 1.0 counts as 1.
  key::version.set(truncated(Value(version).asFloat() * 10.0f - 10.0f + 1.0f));
  key::language.set(localizedString("LAN"));
  setAll({key::sound, key::music}, true);
  setAll({key::brindlemas, key::unlockedVideo, key::lvl8Rate, key::lvl24Rate, key::unlockedFacebookLike,
          former::lvl17Like, former::firstFBPost, former::firstFBPostShare, former::tokenSent},
         false);
  setAll({key::gameOverTracking, key::videoOffer, former::facebookLike}, 0);
  setAll({former::newUser, former::newGATracking, former::newGATrackingB, former::changesUpdateA}, "TRUE");
  key::interstitial.set(6);
}

void writeProgress() {
  key::tutorialVar.set(1);
  key::tutorialTracking.set(true);
  setAll({key::tutorialFinish, key::tutorial, key::slotStart}, false);
  setTutorialStages(0);
  setAll({key::currentSlot, key::currentLevel}, 1);
  key::levelPerBonus.set(Edition::current().is(3) ? 10 : 8);
  key::successLevel.set(-5);
  setAll({key::totalPoints, key::totalCoins, key::totalLevels, key::totalKills, key::totalBlocks,
          key::totalItems, key::totalPots, key::playedTime},
         0);
}

void writeBelongings() {
  // There are no coins to convert.
  marker::gems.set("TRUE");
  // With the marker above set, migrateAfterFirstRun skips convertCoinsToGems, which would
  // overwrite the gem count below.
  key::gemUpdate.set(true);
  key::gems.set(0);
  for (const Costume costume : {Costume::original, Costume::kid, Costume::girl, Costume::super}) {
    // Only the original costume begins owned and worn; robot, angel, zombie and pirate get their
    // keys from addCostumes.
    setAll({ownedKey(costume), wornKey(costume)}, costume == Costume::original);
  }
  setAll({key::jumpItem, key::jumpItemEnabled, key::speedItem, key::speedItemEnabled, key::timeBonus,
          key::timeBonusEnabled, key::helmetItem, key::helmetItemEnabled, key::magnetItem,
          key::magnetItemEnabled, key::packItem, key::packItemEnabled, key::unlockBonusLevels, key::noAds,
          key::inShop},
         false);
}

void writeSlot(const Slot& keys, int lifes) {
  keys.lifes.set(lifes);
  keys.hearts.set(2);
  keys.pineCones.set(5);
  setAll({keys.level, keys.worldState, keys.levelState}, 1);
  setAll({keys.points, keys.coins, keys.checkpoint, keys.allGold, keys.allKeys, keys.tutorial}, 0);
  setAll({keys.pots[0], keys.pots[1], keys.pots[2], keys.endStory}, false);
  keys.collectedKeys.set(zeros(11));
  // On a first launch addMap still runs afterwards and copies the first 101 entries of slot 1 from
  // here.
  keys.oldPotCodes.set(zeros(121));
}

void writeFriendRace() {
  // The race slot gets only lifes and the two states; hearts, pine cones and pots are not written
  // for it.
  const Slot& keys = slot(multiplayerSlot);
  keys.lifes.set(2);
  setAll({keys.worldState, keys.levelState}, 1);
  setAll({key::multiAvailable, key::multiplayer, key::firstMPStart}, false);
  key::multiArray.set(ValueArray());
}

}  // namespace

void writeFirstRunValues() {
  writeInstallation();
  writeProgress();
  writeBelongings();
  writeSlot(slot(1), 10);
  writeSlot(slot(2), 7);
  writeSlot(slot(3), 7);
  writeFriendRace();
}

void setTutorialStages(int state) {
  setAll({key::tutLevelA, key::tutLevelB, key::tutLevelC, key::tutLevelD, key::tutLevelE}, state);
}

}  // namespace tib
