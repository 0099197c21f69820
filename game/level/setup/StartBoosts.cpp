/*
 * Spends the boosts selected before a level and schedules their activation as delayed actions on
 * the level's layer. useSelectedBoosts must run before launchFlyingStart, which reads the
 * kanonenBoosterEnabled flag it sets. startItemTimers depends on neither.
 */
#include "game/level/setup/StartBoosts.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "game/common/Boosts.h"
#include "game/common/Keys.h"
#include "game/level/rules/Boosts.h"
#include "game/level/rules/Helicopter.h"
#include "game/level/state/Level.h"

namespace tib {
namespace {

/// Spends one if it is selected, and answers whether it was.
bool spendSelected(Boost boost) {
  if (!selectedKey(boost).asBool()) return false;
  const int owned = countKey(boost).asInt();
  // With 3 owned, 2 are stored and the selection stays; with 1, it is cleared and 0 stored.
  if (owned <= 1) selectedKey(boost).set(false);
  countKey(boost).set(owned <= 1 ? 0 : owned - 1);
  return true;
}

}  // namespace

void useSelectedBoosts(Level& level) {
  if (level.run.isPlainVariant()) return;
  double start = 3.75;
  const auto use = [&](Boost boost, bool (*activate)(Level&)) {
    // An unselected boost takes no time slot: B starts at 4.25 s after A, but at 3.75 s without
    // it.
    if (!spendSelected(boost)) return;
    level.layer.runAction(sequence(delay(start), call([&level, activate] { activate(level); })));
    start += 0.5;
  };

  const int cones = slot(1).pineCones.asInt();
  use(Boost::A, activateBoostA);
  if (level.edition.dusk() ? cones <= 35 : cones != 50) use(Boost::B, activateBoostB);
  if (!level.edition.dusk()) {
    use(Boost::C, activateBoostC);
  } else if (level.run.mLevelGlobal < firstTutorialLevel && !key::bossFight.asBool()) {
    // Spent only when both conditions hold, and without a delay here, since launchFlyingStart does
    // the launching.
    level.hero.kanonenBoosterEnabled = spendSelected(Boost::E);
  }
}

void launchFlyingStart(Level& level) {
  if (!level.hero.kanonenBoosterEnabled) return;
  level.hero.Player->setOpacity(0);
  level.layer.runAction(sequence(delay(0.1), call([&level] { activateBoostE(level); })));
}

void startItemTimers(Level& level) {
  Powers& powers = level.hero.powers;
  powers.magnetTime = key::magnetItemEnabled.asBool() ? Powers::endless : 0;
  powers.runFaster = key::speedItemEnabled.asBool() ? Powers::endless : 0;
  powers.jumphigher = key::jumpItemEnabled.asBool() ? Powers::endless : 0;
}

}  // namespace tib
