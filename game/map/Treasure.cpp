/*
 * Hangs two treasure bags with countdowns over their levels on the map and opens each when the
 * player arrives there. An opening runs through treasure.schatzBekommen: stageBags makes it due,
 * payBagGift paid, a touch opening, the faded-in present shown, and a last touch none. The stage
 * decides what a touch does and keeps a gift from being paid twice. The clocks merely hide a bag
 * that has run out; they do not decide whether it opens.
 */
#include "game/map/Treasure.h"

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Lives.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/common/Wallet.h"
#include "game/map/Launch.h"

namespace tib::worldmap {
namespace {

using Stage = Treasure::Stage;

// An entry's index in kinds is also the index of its bag in treasure.bags.
struct BagKind {
  int level;
  int seconds;
  SaveKey start;
};

// The countdowns run for 45 and 60 minutes.
constexpr BagKind kinds[] = {{3, 2700, key::chestDateA}, {5, 3600, key::chestDateB}};
constexpr int firstLevelWithBags = 2;
constexpr double headLands = 3.5;

// Tells the two bags apart and no more: a level other than 3 counts as the second bag, so callers
// make sure first that a bag is opening at all.
bool opensFirstBag(const MapScene& map) { return map.iLevel == kinds[0].level; }

CCSprite* openingBag(const MapScene& map) { return map.treasure.bags[opensFirstBag(map) ? 0 : 1].sprite; }

// Restarts both clocks, in memory and in the save, even for a bag that has no sprite. A later
// addBag then carries on from the same start.
void bringOutBags(MapScene& map) {
  for (int i = 0; i < std::ssize(kinds); ++i) {
    Bag& bag = map.treasure.bags[i];
    bag.schatzDifferenz = kinds[i].seconds;
    kinds[i].start.setToNow();
    if (!bag.sprite) continue;
    // Read before the bag is moved to the player, because the jump has to end there.
    const Point home = bag.sprite->position();
    // A jump takes its start when it begins.
    bag.sprite->setPosition(map.markers.PlayersHeadGoToPositon);
    bag.sprite->setVisible(true);
    bag.sprite->runAction(jumpTo(1, home, 40 * map.layout.iPadFactor));
  }
}

void giveBoosters(Boost boost) {
  countKey(boost).add(5);
  availableKey(boost).set(true);
}

void openBag(MapScene& map) {
  // Paid before the sprite is looked up, so a missing bag does not cost the player the gift.
  payBagGift(map);
  CCSprite* bag = openingBag(map);
  if (!bag) return;
  // Ends the endless pulse from addBag, which would go on setting the scale against the growth
  // below.
  bag->stopAllActions();
  // The bag is a child of the map, so dividing by the map's scale gives the same size on screen at
  // any zoom: for 3 on a map at 1.5, the bag gets 2.
  bag->runAction(scaleTo(1, (map.edition.dusk() ? 2.0f : 3.0f) / map.land.WorldMap->scale()));
  // Starting at -5 makes the swing of 10 degrees even on both sides, from -5 to 5.
  bag->setRotation(-5);
  bag->runAction(forever(sequence(rotateBy(0.5, 10), rotateBy(0.5, -10))));
}

// Runs when the present has fully faded in; touches before that do not put it away.
void presentDidAppear(MapScene& map) {
  playEffect(map.edition.dusk() ? "chestOpeningGift.caf" : "goldtopf.caf");
  map.treasure.schatzBekommen = Stage::shown;
}

}  // namespace

void addBag(MapScene& map, Point cell) {
  const Land& land = map.land;
  // Anything but level 3 is tried as the second kind, and the test below turns away what does not
  // match. Level 4 gets index 1 and is dropped because 4 is not 5.
  const int index = land.number(cell) == kinds[0].level ? 0 : 1;
  const BagKind& kind = kinds[index];
  if (land.number(cell) != kind.level || land.isAlternative(cell)) return;

  // Cell rows count from the top and positions from the bottom. On a map 20 cells high, row 3
  // gives 17 tiles up, the cell's upper edge.
  const Point top = Point(cell.x, land.WorldMap->mapSize().height - cell.y) * land.tileSide;
  CCSprite& sprite = *hub::addPicture(*land.WorldMap, "treasureBag.png", top + map.scaled(16, 12), 0.5f, 16);
  sprite.runAction(forever(sequence(scaleTo(0.5, 0.5f), scaleTo(0.5, 0.55f))));
  // The sprite is made even when it stays hidden, as stageBags and bringOutBags show it later.
  sprite.setVisible(map.iLevel >= firstLevelWithBags && map.iLevel < kind.level);
  addGlow(sprite, {.scale = 1.25f, .opacity = 180});

  const int elapsed = truncated(kind.start.secondsSince());
  // A start in the future or one too long ago shows the full time again. For 2700 s, 600 elapsed
  // leave 2100, while 2800 elapsed show 2700.
  const int left = elapsed < 0 || elapsed > kind.seconds ? kind.seconds : kind.seconds - elapsed;
  const Point position = map.fromCentreOf(sprite, 0, map.edition.dusk() ? -21 : -11);
  map.treasure.bags[index] = {
      &sprite, addCaption(map, sprite, minutesAndSeconds(left), hub::bold(19.5), position, 1), left};
  // Tied to the second bag so that the timer is set up once rather than per bag.
  if (index == 1) map.schedule(SELECTOR(MapScene, sekundenTickSchatz), 1);
}

void hideBags(MapScene& map) {
  setVisible({map.treasure.bags[0].sprite, map.treasure.bags[1].sprite}, false);
}

void tickBags(MapScene& map) {
  for (Bag& bag : map.treasure.bags) {
    if (!bag.sprite) continue;
    // Hidden bags count down too. At 0 the bag still shows, and the next tick takes it away.
    if (--bag.schatzDifferenz < 0) bag.sprite->setVisible(false);
    // Each new text is a new texture.
    if (bag.sprite->visible()) bag.schatzTimeLabel.setString(minutesAndSeconds(bag.schatzDifferenz));
  }
}

double stageBags(MapScene& map) {
  // Bags are staged just for an arrival one level past mapLevel.
  if (map.iLevel != map.mapLevel + 1) return 0;
  if (map.iLevel == firstLevelWithBags) {
    hideBags(map);
    map.runAction(sequence(delay(headLands), call(hub::bound(map, bringOutBags))));
    return 0.4;
  }
  // Level 3 opens its bag unless the player came from the alternative; of the other levels, 5
  // alone opens one.
  if (opensFirstBag(map) ? map.progress.comeFromAlternative : map.iLevel != kinds[1].level) return 0;
  // Due from now on, not from the opening: if payBagGift is called during the delay, openBag finds
  // the gift paid and pays nothing more.
  map.treasure.schatzBekommen = Stage::due;
  if (const Bag& bag = map.treasure.bags[opensFirstBag(map) ? 0 : 1]; bag.sprite) {
    bag.schatzTimeLabel.setVisible(false);
    // addBag hides a bag once its own level is reached, so it has to be shown again to be opened.
    bag.sprite->setVisible(true);
  }
  map.runAction(sequence(delay(headLands), call(hub::bound(map, openBag))));
  return 6;
}

void payBagGift(MapScene& map) {
  if (map.treasure.schatzBekommen != Stage::due) return;
  map.treasure.schatzBekommen = Stage::paid;
  if (opensFirstBag(map)) {
    giveBoosters(Boost::A);
    giveBoosters(Boost::B);
    return;
  }
  giveBoosters(map.edition.dusk() ? Boost::E : Boost::C);
  wallet::credit(map.gemUpdate ? 75 : 7500,
                 map.edition.is(1) ? wallet::CoinForm::text : wallet::CoinForm::number);
  // The first bag returns above without this, as it brings boosters and no money.
  map.counter.iCoins = wallet::balance();
}

bool touchTreasure(MapScene& map) {
  Treasure& treasure = map.treasure;
  if (map.view.StartAnimation) return false;
  if (treasure.schatzBekommen == Stage::shown) {
    std::exchange(treasure.geschenkeSprite, nullptr)->removeFromParent();
    treasure.schatzBekommen = Stage::none;
    map.setTouchEnabled(true);
    map.openGate();
    pushPlaySofort(map);
    return true;
  }
  if (treasure.schatzBekommen != Stage::paid) return false;
  // Leaves the paid stage at once, so a second touch during the fade does not schedule
  // calculateSchatz again. The wait of 1 s matches the fade.
  treasure.schatzBekommen = Stage::opening;
  if (CCSprite* bag = openingBag(map)) bag->runAction(fadeOut(1));
  if (map.edition.dusk()) playEffect("Button.caf");
  map.scheduleOnce(SELECTOR(MapScene, calculateSchatz), 1);
  return true;
}

namespace {

/// Design points between the present's middle and each of its two glows.
constexpr double glowSpread = 100;

/// The glows were drawn for the phone, where their rays end just short of the rating button in the corner.
/// A screen with less room between a glow and its side (the smallest phone, a tablet in design points)
/// has them reach that much less far, or they would wash over the button.
float glowShare(const Layout& layout) {
  // This is 284 - 100 = 184. A screen 480 wide with factor 1 has 240 - 100 = 140, a share of 0.76,
  // which brings the ray scale in showPresent from 2.25 to about 1.71.
  constexpr double phoneRoom = 568.0 / 2 - glowSpread;
  const double room = layout.ScreenWidth / layout.iPadFactor / 2 - glowSpread;
  // Wider screens stay at 1, so the rays do not grow past their drawn reach.
  return static_cast<float>(std::min(1.0, room / phoneRoom));
}

}  // namespace

void showPresent(MapScene& map) {
  setVisible({openingBag(map)}, false);
  const std::string_view file = opensFirstBag(map) ? "geschenkA.png"
                                : map.gemUpdate    ? "geschenkBGem.png"
                                                   : "geschenkB.png";
  CCSprite& present = *hub::addPicture(map, file, map.layout.centre(), 1, 100);
  present.setOpacity(0);
  present.runAction(sequence(fadeIn(1), call(hub::bound(map, presentDidAppear))));
  const float scale = 2.25f * glowShare(map.layout);
  for (const double x : {-glowSpread, glowSpread}) {
    for (const int number : {1, 2})
      addRays(present, number, {.scale = scale})->setPosition(map.fromCentreOf(present, x, 0));
  }
  // Kept for touchTreasure, which removes the present once its stage is shown.
  map.treasure.geschenkeSprite = &present;
}

}  // namespace tib::worldmap
