/*
 * Builds the card of one costume: picture, button and, while it is not owned, a lock with a price
 * or a count of progress. What the card shows is read from the save and the edition at the time of
 * building; `refresh` brings a standing card up to date once its costume is owned. The card keeps
 * a pointer to its offer, which must be an element of the table here, because its idle figure is
 * found by position.
 */
#include "game/popups/CostumeCard.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/sprites/CCAnimation.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "game/common/Edition.h"
#include "game/common/Layout.h"
#include "game/common/Nodes.h"
#include "game/common/Wallet.h"
#include "game/popups/Prices.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

// Costumes are either sold or earned, and the fields of the other kind keep their defaults.
// `Costume::super`, for one, asks for 100 pots or 15 medals. A new offer needs an idle figure at
// the same position.
constexpr CostumeOffer offers[] = {
    {Costume::original, "Char_A.png"},
    {Costume::girl, "Char_C.png", 4999, 49, "Character Colleen"},
    {.costume = Costume::super, .picture = "Char_B.png", .pots = 100, .medals = 15},
    {Costume::kid, "Char_D.png", 12999, 129, "Character Finn"},
    {.costume = Costume::robot, .picture = "Char_E.png", .pots = 220, .medals = 30},
    {Costume::angel, "Char_F.png", 19999, 199, "Character Angel"},
    {.costume = Costume::zombie, .picture = "Char_G.png", .pots = 380, .medals = 50},
    {Costume::pirate, "Char_H.png", 29999, 299, "Character Pirate"},
};

/// Frame numbers, counting up or down. A run from 0 is empty.
struct FrameRun {
  int from = 0;
  int to = 0;
  // How often each frame of the run is repeated, which holds the picture still for a while.
  int times = 1;
};

/// What a costume does on its card in duskvale.
struct IdleFigure {
  std::string_view name;
  std::array<FrameRun, 3> runs;
  double height;  ///< Design points above the picture's middle.
  int pause = 4;  ///< Seconds.
  // The frame on the card before the first run. "Mili" waits on 23, the last frame of its run.
  int firstShown = 1;
};

/// In the order of `offers`.
constexpr IdleFigure idleFigures[] = {
    {"Tib", {{{1, 22}, {1, 1}}}, 34, 5}, {"Arm", {{{1, 17}, {1, 1}}}, 37},
    {"Frau", {{{1, 7}, {6, 1}}}, 34, 5}, {"Chin", {{{1, 13}, {1, 1}}}, 37},
    {"Mili", {{{1, 23}}}, 35.5, 4, 23},  {"Cow", {{{1, 7}, {6, 1}}}, 33.5},
    {"Opa", {{{1, 41}}}, 35.5},          {"Schwarz", {{{1, 9}, {9, 9, 4}, {10, 12}}}, 35.5},
};

constexpr ccColor3B unownedShade{65, 65, 65};

std::string frameName(const IdleFigure& figure, int number) {
  return fmt::format("{}_Idle2_{:02}.png", figure.name, number);
}

// Strings the runs together at a tenth of a second per frame. {1, 7} and {6, 1} give 7 + 6 = 13
// frames, or 1.3 seconds, without showing frame 7 twice. The third run of "Schwarz" follows frame
// 9 shown four more times.
CCAnimation* idleAnimation(const IdleFigure& figure) {
  std::vector<CCSpriteFrame*> frames;
  for (const FrameRun& run : figure.runs) {
    // The first empty run ends the figure, so the filled ones must stand in front.
    if (run.from == 0) break;
    const int step = run.from <= run.to ? 1 : -1;
    // Stops one step beyond `to`, so both ends are included in either direction, and a run such as
    // {1, 1} gives one frame.
    for (int number = run.from; number != run.to + step; number += step) {
      frames.insert(
          frames.end(), run.times,
          CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName(figure, number)));
    }
  }
  return CCAnimation::animationWithSpriteFrames(frames, 0.1f);
}

// Ownership is asked first: an earned costume the player already has shows whether it is worn, no
// longer its pots.
std::string_view buttonPicture(const CostumeOffer& offer) {
  if (offer.isOwned()) return wornKey(offer.costume).asBool() ? "buttonCharEna.png" : "buttonCharDis.png";
  if (offer.isEarned()) return "buttonCharPots.png";
  return wallet::usesGems() ? "buttonCharGem.png" : "buttonCharCoin.png";
}

CCLabelBMFont* addNumber(CCNode& parent, std::string_view text, Point position, float scale) {
  CCLabelBMFont* label = place(parent, numberLabel(text), position);
  label->setScale(scale);
  return label;
}

}  // namespace

int CostumeOffer::price() const { return wallet::usesGems() ? gems : coins; }

// The same costume has a separate goal in duskvale, so `collected` must be counted in the same
// unit.
int CostumeOffer::needed() const { return Edition::current().dusk() ? medals : pots; }

std::span<const CostumeOffer> costumeOffers() { return offers; }

CostumeCard::CostumeCard(const CostumeOffer& offer, int collected, Object* target, Selector action)
    : _offer(&offer), _card(fileSprite("characterBack.png")) {
  const Layout layout = Layout::current();
  const bool duskvale = Edition::current().dusk();
  _card->setCascadeOpacityEnabled(true);
  _card->setScale(1.05f);

  CCSprite* picture = place(*_card, fileSprite(offer.picture), layout.scaled(51, 97), 2);
  if (duskvale) addIdleFigure(*picture);

  _button = CCMenuItemImage::itemWithNormalImage(buttonPicture(offer), "", target, action);
  _button->setPosition(duskvale ? layout.scaled(54, 27.5) : layout.scaled(51, 21));
  _button->runAction(pulse(1, 0.97f));
  _card->addChild(menuOf({_button}), 6);

  // The lock and the price stay null on an owned card, and `refresh` relies on being able to skip
  // them.
  if (offer.isOwned()) return;
  addLock();
  // An empty node gathers the numbers, so that `refresh` can remove them in one piece. As a child
  // of the button it pulses with it.
  CCNodeRGBA* price = CCNodeRGBA::node();
  price->setCascadeOpacityEnabled(true);
  _price = place(*_button, price, {});
  offer.isForSale() ? addPrice() : addProgress(collected);
}

void CostumeCard::addIdleFigure(CCSprite& picture) {
  // The distance from the start of `offers` is the index into `idleFigures`; an offer copied
  // elsewhere would give a meaningless one.
  const IdleFigure& figure = idleFigures[_offer - offers];
  picture.setCascadeOpacityEnabled(true);
  _figure = place(picture, frameSprite(frameName(figure, figure.firstShown)),
                  picture.contentSize().centre() + Layout::current().scaled(0, figure.height));
  if (!_offer->isOwned()) _figure->setColor(unownedShade);
  // Whole seconds, since the division drops the rest: a draw of 250 gives 2. Both waits are drawn
  // once per card and then repeat, so that the cards do not all move in step.
  const int before = randomBelow(300) / 100;
  const int after = randomBelow(300) / 100 + figure.pause;
  _figure->runAction(forever(sequence(delay(before), animate(idleAnimation(figure)), delay(after))));
}

void CostumeCard::addLock() {
  // Lies at 7, above the button's menu at 6.
  _lock = place(*_card, fileSprite("LockPlayer.png"), Layout::current().scaled(51, 114), 7);
  _lock->setScale(0.72f);
  // Only the height changes, from 0.72 to 0.74.
  _lock->runAction(pulseBetween({0.72, 0.72}, {0.72, 0.74}));
}

void CostumeCard::addPrice() {
  const Layout layout = Layout::current();
  const std::string text = groupedDigits(_offer->price(), Edition::current().is(3) ? "     " : ",");
  // Measured from the middle of the button's left edge, not from its centre as in `addProgress`.
  addNumber(*_price, text, Point(0, _button->contentSize().height / 2) + layout.scaled(34.5, 2), 0.7f);
}

void CostumeCard::addProgress(int collected) {
  const Layout layout = Layout::current();
  const bool duskvale = Edition::current().dusk();
  const Point middle = _button->contentSize().centre();
  // The inner braces take the width. A count of 7 becomes "007", but "7" in duskvale when the
  // wallet uses gems.
  const std::string count = fmt::format("{:0{}}", collected, duskvale && wallet::usesGems() ? 1 : 3);
  const std::string needed = std::to_string(_offer->needed());
  if (duskvale) {
    // Anchored at its right edge, so a longer count grows to the left and keeps clear of the
    // number needed.
    addNumber(*_price, count, middle + layout.scaled(1, 0.75), 0.65f)->setAnchorPoint({1, 0.5});
    addNumber(*_price, needed, middle + layout.scaled(15, 0.5), 0.65f);
  } else {
    addNumber(*_price, count, middle + layout.scaled(-18, 1.5), 0.65f);
    addNumber(*_price, needed, middle + layout.scaled(19, 1.5), 0.65f);
  }
}

// Does nothing until the costume is owned, and may be called again afterwards, for instance when
// another costume is put on.
void CostumeCard::refresh() {
  if (!_offer->isOwned()) return;
  _button->setNormalImage(fileSprite(buttonPicture(*_offer)));
  if (_figure) _figure->setColor(ccWHITE);
  for (Ref<CCNode>* part : {&_lock, &_price}) {
    // The member is emptied first, while the local reference keeps the node alive until it has
    // left its parent. A second call finds null and passes on.
    if (const Ref<CCNode> node = std::exchange(*part, nullptr)) node->removeFromParent();
  }
}

}  // namespace tib
