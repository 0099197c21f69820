/*
 * Shows the costume hint over the map and takes it away again. `startTutorial` stores the finger,
 * the bubble and the skip menu in `map.hint`, hides the other controls and sets `openPopup`;
 * `pushSkip` empties `map.hint` and undoes the rest.
 */
#include "game/map/Hint.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/hub/Controls.h"
#include "game/hub/Lives.h"
#include "game/map/Launch.h"

namespace tib::worldmap {
namespace {

void setTopBarVisible(MapScene& map, bool visible) {
  setVisible({map.lives.timeLeftBack, map.lives.heartTimeLeftLabel, map.counter.LifeAnimation,
              map.counter.LifeLabel, map.counter.CoinMenu, map.controls.PromoA},
             visible);
  setLivesVisible(map, visible);
}

void addFinger(MapScene& map) {
  CCSprite* finger = hub::addPicture(map, "finger.png", map.fromTopRight(49, 149), 1.5f, 1);
  finger->setRotation(35);
  finger->runAction(pulse(1.15f, 1));
  CCSprite* shade = hub::addPicture(*finger, "blackFingerBack.png", map.scaled(23, 105), 5, -1);
  // Cancels the finger's own 35 degrees, so that the shade stays upright.
  shade->setRotation(-35);
  shade->setOpacity(0);
  shade->runAction(fadeTo(0.3, 150));
  map.hint.globalFinger = finger;
}

void goOn(MapScene& map) {
  map.openPopup = false;
  pushPlaySofort(map);
}

}  // namespace

void startTutorial(MapScene& map) {
  addFinger(map);
  CCMenuItem* skip = hub::addButton(map, "skipButton.png", action(map, pushSkip, "pushSkip"),
                                    map.fromBottomRight(57, 35), 150);
  skip->runAction(pulse(1.2f, 1.1f));
  skip->setOpacity(0);
  // The skip button stays invisible for its first 6 seconds, to leave time for the hint to be
  // read.
  skip->runAction(sequence(delay(6), fadeIn(0.5)));
  map.hint.skipMenu = hub::menuHolding(*skip);

  CCSprite* bubble = hub::addPicture(map, "tutorialBubble.png", map.fromBottomLeft(155, 30), 0.95f, 150);
  hub::addPicture(*bubble, "tutorialBubbleE.png", map.fromCentreOf(*bubble, 5, 0), 1, 1);
  map.hint.tutorialBubble = bubble;

  hideControls(map);
  // Has to follow `hideControls`, as this is the button the hint is about.
  map.controls.changeCharacter->setVisible(true);
  setTopBarVisible(map, false);
  map.openPopup = true;
  // A refresh that has waited for the pan to end would bring the controls back over the hint.
  map.counter.refreshWasDropped = false;
}

void pushSkip(MapScene& map) {
  playButtonSound();
  // Emptied first, so that `globalFinger` no longer reports a hint that is being taken down. The
  // local copy serves the removal.
  const Hint hint = std::exchange(map.hint, {});
  hint.globalFinger->removeFromParent();
  hint.tutorialBubble->removeFromParent();
  hint.skipMenu->setVisible(false);
  showControls(map);
  setTopBarVisible(map, true);
  map.forgetFingers();
  map.stopGliding();
  // `openPopup` tells the two ways out apart: set after the skip button, cleared beforehand by
  // `MapScene::pushRedChar`, which opens the costumes instead.
  if (map.openPopup) map.runAction(sequence(delay(1), call(hub::bound(map, goOn))));
}

}  // namespace tib::worldmap
