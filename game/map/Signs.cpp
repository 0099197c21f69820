/*
 * Puts up the signs that can be tapped on the land: one that opens a comic, and a group of three
 * that advertise products. Both kinds are buttons placed on the map itself, so they scroll with
 * it, and both move gently without end. Their actions keep a reference to the scene, which has to
 * outlive them.
 */
#include "game/map/Signs.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "game/hub/Controls.h"
#include "game/map/Gids.h"
#include "game/map/Overlays.h"

namespace tib::worldmap {
namespace {

struct PromotionSlot {
  Promotion product;
  // From the cell's position, in design points; it is multiplied by `iPadFactor` when the sign is
  // placed.
  Point offset;
  float rotation;
};

constexpr PromotionSlot promotionSlots[] = {
    {Promotion::B, {18, 73}, -6}, {Promotion::C, {80, 80}, 0}, {Promotion::D, {142, 73}, 6}};

}  // namespace

void addStorySign(MapScene& map, Point cell) {
  const Layer& levels = map.land.Levels;
  const int comic = gid::comicOf(levels.gid(cell));
  if (comic == 0) return;
  // The pictures are lettered from A, so comic 1 takes "StorySchildA.png" and comic 3 takes
  // "StorySchildC.png".
  CCMenuItem* sign = hub::addButton(*map.land.WorldMap, fmt::format("StorySchild{:c}.png", 'A' + comic - 1),
                                    {[&map, comic] { pushStory(map, comic); }, "pushStory"},
                                    levels.position(cell) + map.scaled(17, 0), 12);
  sign->setTag(levels.gid(cell));
  // Standing on its lower edge, the sign stretches upwards and its foot stays on the ground.
  sign->setAnchorPoint({0.5, 0});
  sign->runAction(forever(sequence(easeInOut(scaleTo(1.7, 1, 1.05f), 2), easeInOut(scaleTo(1.7, 1, 1), 2))));
  // The marker has done its work, and if it stayed, `holdsLevel` could take the cell for a level.
  // The tag above has to be read before this.
  levels.set(cell, 0);
}

void addPromotionSigns(MapScene& map, Point cell) {
  double lag = 0;
  for (const PromotionSlot& slot : promotionSlots) {
    // A product whose promotion is already running gives up its slot to E, so E can show more than
    // once.
    const Promotion shown = settings::promotedProduct(slot.product).isRunning() ? Promotion::E : slot.product;
    const PromotedProduct product = settings::promotedProduct(shown);
    CCMenuItem* sign =
        hub::addButton(*map.land.WorldMap, product.image, promotionAction(map, shown),
                       map.land.GoldPot.position(cell) + slot.offset * map.layout.iPadFactor, 10);
    addCaption(map, *sign, product.name, hub::bold(7.5), map.fromCentreOf(*sign, 0, -32));
    sign->setRotation(slot.rotation);
    sign->setScale(0.9f);
    lag += 0.25;
    // The lag is added to the first wait and taken from the last, so a round lasts 5.95 seconds
    // for all three signs. They pulse one after another, 0.25 seconds apart, and never drift out
    // of that order.
    sign->runAction(forever(
        sequence(delay(2.25 + lag), scaleTo(0.15, 1), delay(0.15), scaleTo(0.15, 0.9f), delay(3.25 - lag))));
  }
}

}  // namespace tib::worldmap
