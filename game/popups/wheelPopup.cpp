/*
 * Runs the lucky wheel from its first turn to the payout. update() moves the spin by one step per
 * call and copies its angles to the sprites. The first press of rotateButton brakes the wheel,
 * settle() shows the prize once it rests, and the second press collects it. _phase decides which
 * of these steps may happen, while _prizesOwed counts the payments still due: it rises when a spin
 * is used or doubled and falls as addGewinn() pays for a flying prize. Tearing the popup down or
 * quitting the app pays the rest through payWhatIsOwed().
 */
#include "game/popups/wheelPopup.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/common/Wallet.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/host/Application.h"

namespace tib {
namespace {

/// Either currency or boosts.
struct Prize {
  int picture;
  Point offset;  ///< From the hub.
  int gems = 0;
  int coins = 0;
  Boost boost = Boost::A;
  int boosts = 0;

  bool isCurrency() const { return boosts == 0; }
};

/// By segment, against the clock from the top.
constexpr Prize prizes[WheelSpin::segmentCount] = {
    {1, {-25, 60}, 75, 7500},
    {.picture = 8, .offset = {-60, 25}, .boost = Boost::D, .boosts = 1},
    {.picture = 5, .offset = {-60, -25}, .boost = Boost::C, .boosts = 1},
    {6, {-25, -60}, 6, 650},
    {.picture = 7, .offset = {25, -60}, .boost = Boost::A, .boosts = 5},
    {.picture = 4, .offset = {60, -25}, .boost = Boost::B, .boosts = 1},
    {3, {60, 25}, 4, 450},
    {.picture = 2, .offset = {25, 60}, .boost = Boost::A, .boosts = 1},
};

constexpr double hubHeight = 14;  ///< Design points above the frame's middle.
constexpr ccColor3B greyedOut{166, 166, 166};

void pay(const Prize& prize) {
  if (prize.isCurrency()) {
    return wallet::credit(wallet::usesGems() ? prize.gems : prize.coins, wallet::CoinForm::text);
  }
  countKey(prize.boost).add(prize.boosts);
  if (prize.boost != Boost::D) availableKey(prize.boost).set(true);
}

void tellHub() {
  if (HubScreen* hub = liveHub()) hub->updateCoinsFromWheel();
}

CCAction* prizePulse() { return forever(sequence(scaleTo(0.9, 2.65f, 2.4f), scaleTo(0.9, 2.4f, 2.65f))); }

// The view is kept until the action runs, so the name must outlive it, as a literal does.
CCFiniteTimeAction* sound(std::string_view file) {
  return call([file] { playEffect(file); });
}

// Takes over picture and scale but not opacity, so a copy of a sprite already hidden is visible.
CCSprite* copyOf(const CCSprite& prize) {
  CCSprite* copy = CCSprite::spriteWithTexture(prize.texture(), prize.textureRect());
  copy->setScale(prize.scale());
  return copy;
}

}  // namespace

bool wheelPopup::init() {
  if (!initPopup(key::wheelPopup)) return false;
  if (layout.iPhoneX) setScale(0.9f);
  addFrame("wheel-icon.png", layout.centre() + layout.scaled(0, layout.iPhoneX ? 8.5 : 0), 0);
  addWheel();
  addButtons();
  scheduleUpdate();
  if (edition.dusk()) playEffect("sfx_luckyWheelSpinNoiseLoop.caf");
  // Covers quitting with the popup still open, when cleanup() has not paid yet. Whichever comes
  // first brings _prizesOwed to 0, so the other pays nothing.
  _quitting = NotificationCenter::shared().observe(applicationWillTerminateNotification,
                                                   [this](const Notification&) { payWhatIsOwed(); });
  becomeSharedInstance();
  return true;
}

void wheelPopup::addWheel() {
  place(*PopUpMap, fileSprite("luckyWheelBack.png"), at(0, 0), 2);
  addGlowAt(*PopUpMap, at(0, hubHeight), {.scale = 2.5f, .opacity = 75, .z = 10});
  place(*PopUpMap, fileSprite("wheel_shadow.png"), at(2, 12), 10)->setScale(1.03f);
  wheelRad = place(*PopUpMap, fileSprite("wheel.png"), at(0, hubHeight), 10);
  wheelRad->setCascadeOpacityEnabled(true);
  wheelRad->setRotation(_spin.angle);

  for (const Prize& prize : prizes) {
    const std::string file =
        fmt::format("gift_{}{}.png", prize.picture, gemUpdate && prize.isCurrency() ? "Gem" : "");
    CCSprite* sprite = place(*wheelRad, fileSprite(file),
                             wheelRad->contentSize().centre() + prize.offset * 1.08 * layout.iPadFactor, 1);
    // The array's size is the index of the sprite being added. With segments of 45 degrees the
    // first is turned by -22.5, and the last by -337.5, which remainder() brings to 22.5.
    const double angle = -WheelSpin::segmentDegrees * (static_cast<double>(giftSpriteArray.size()) + 0.5);
    sprite->setRotation(static_cast<float>(std::remainder(angle, 360)));
    if (edition.dusk()) sprite->setScale(1.02f);
    giftSpriteArray.emplace_back(sprite);
  }

  chooser = place(*PopUpMap, fileSprite("chooser.png"), at(0, 129), 10);
  chooser->setAnchorPoint({0.5, 0.71});
  place(*PopUpMap, fileSprite("knob.png"), at(0, 129), 10)->setScale(0.5f);
}

void wheelPopup::addButtons() {
  addBackdrop({.position = {-at(0, 0).x - 15, at(0, 0).y}, .scale = 199, .z = 1});
  addCloseButton(*PopUpMap, at(110, 125), 10);
  const auto addUnseen = [&](std::string_view file, Selector action, Point position) {
    CCMenuItemSprite* button = addButton(*PopUpMap, file, action, position, 10);
    // Opacity 0 also blocks the button: the push methods return while it lasts.
    button->setOpacity(0);
    button->runAction(pulse(0.92f, 0.96f));
    return button;
  };
  rotateButton = addUnseen("rotateButton.png", SELECTOR(wheelPopup, pushStopWheel), at(0, -122));
  rotateButton->runAction(sequence(delay(2), fadeIn(0.5)));
  doubleRewardWheel = addUnseen("doubleRewardWheel.png", SELECTOR(wheelPopup, pushReward), at(-170, -40));
  doubleRewardWheel->setVisible(MyNavigationController::current()->rewardVideoReady());
}

// Removal also ends the flying prizes' actions, so a prize they have not paid yet is paid here.
void wheelPopup::cleanup() {
  payWhatIsOwed();
  Findable::cleanup();
}

void wheelPopup::update(double) {
  if (_spin.step()) playClick();
  wheelRad->setRotation(_spin.angle);
  chooser->setRotation(_spin.pointerAngle);
  if (_spin.isAtRest() && _phase == Phase::runningDown) settle();
}

void wheelPopup::playClick() {
  if (!edition.dusk()) return playButtonSound();
  playEffect(fmt::format("sfx_luckyWheelClick{}.caf", std::min(++soundTick, 3)));
}

void wheelPopup::playPressSound() const {
  if (!edition.dusk()) return playButtonSound();
  playEffect("sfx_luckyWheelStop.caf");
}

void wheelPopup::tintButtons(ccColor3B color) {
  rotateButton->setColor(color);
  PopupCloseButton->setColor(color);
}

void wheelPopup::pushStopWheel() {
  if (rotateButton->opacity() == 0 || isClosing()) return;
  tintButtons(greyedOut);
  // Until settle() enables it again, a further press cannot use up another spin.
  rotateButton->setIsEnabled(false);
  playPressSound();
  _phase == Phase::settled ? collect() : useUpSpin();
  tellHub();
  if (edition.dusk()) playEffect("sfx_luckyWheelSpinTensionBackgroundLoop.caf");
}

void wheelPopup::useUpSpin() {
  _phase = Phase::runningDown;
  // Owed from here on, before the wheel has come to rest, so closing down during the run still
  // pays.
  _prizesOwed = 1;
  _spin.brake();
  if (key::spins.asInt() != 0) return key::spins.add(-1);
  key::wheelGoldPots.set(0);
  key::wheelAvailable.set(false);
}

void wheelPopup::settle() {
  _phase = Phase::settled;
  logProgress("wheelRad.rotation Ende {:f}", _spin.angle);
  rotateButton->setNormalImage(fileSprite("getItButton.png"));
  rotateButton->setIsEnabled(true);
  tintButtons(ccWHITE);
  // An unseen close button is ignored by pushClosePopup(), so the prize has to be collected before
  // leaving.
  PopupCloseButton->setOpacity(0);

  for (const int number : {1, 2}) {
    addRays(*wheelRad, number, {.scale = 1.75f, .opacity = 0, .z = 0})->runAction(fadeTo(0.9, 125));
  }
  // Segments count from 1, the sprites from 0.
  giftSprite = giftSpriteArray[_spin.segment() - 1];
  for (CCSprite* prize : giftSpriteArray) prize->setOpacity(prize == giftSprite.get() ? 255 : 0);
  // Cancels the turn of the wheel, its parent: at a wheel angle of 100 the prize goes to -100 and
  // stands upright.
  giftSprite->runAction(rotateTo(0.9, -_spin.angle));
  giftSprite->runAction(jumpTo(0.9, wheelRad->contentSize().centre(), 50 * layout.iPadFactor));
  giftSprite->runAction(prizePulse());

  doubleRewardWheel->runAction(fadeIn(0.5));
  if (edition.dusk()) playEffect("sfx_luckyWheelGiftShinyLoop.caf");
}

void wheelPopup::pushReward() {
  if (doubleRewardWheel->opacity() == 0) return;
  logProgress("pushReward");
  playPressSound();
  MyNavigationController::current()->openRewardVideo();
}

void wheelPopup::getReward() {
  // Outside the wait for collecting, or a second time, a reward changes nothing.
  if (_phase != Phase::settled || doubleReward) return;
  _prizesOwed = 2;
  key::wheelVideoAvailable.set(false);
  doubleRewardWheel->setVisible(false);

  // The prize may still be on its way to the hub, where the two are to stand.
  giftSprite->stopAllActions();
  doubleReward = copyOf(*giftSprite);
  wheelRad->addChild(doubleReward, 1);
  const auto fanOut = [&](CCSprite& prize, float side) {
    prize.setPosition(wheelRad->contentSize().centre() + layout.scaled(0, 25 * side));
    // On the screen the two lean 10 degrees to either side, as the wheel's own angle is cancelled.
    prize.setRotation(-_spin.angle + 10 * side);
    prize.runAction(prizePulse());
  };
  fanOut(*doubleReward, 1);
  fanOut(*giftSprite, -1);
}

void wheelPopup::collect() {
  _phase = Phase::collected;
  rotateButton->setOpacity(0);
  PopupCloseButton->setColor(ccWHITE);
  PopupCloseButton->runAction(sequence(delay(1.5), fadeIn(0.5)));
  startWheelCollectEffect();
  if (!edition.dusk()) return;
  playEffect("sfx_luckyWheelGift.caf");
  runAction(sequence(delay(0.85), sound("sfx_luckyWheelGiftBlink.caf"), delay(0.45),
                     sound("sfx_luckyWheelGiftOut.caf")));
}

void wheelPopup::startWheelCollectEffect() {
  doubleRewardWheel->setVisible(false);
  giftSprite->setOpacity(0);
  if (doubleReward) {
    doubleReward->setOpacity(0);
    // Adding the wheel's angle turns a rotation within the wheel into one on the screen, here -10
    // and then 10 degrees.
    flyPrize(at(-25, hubHeight), _spin.angle + giftSprite->rotation());
    flyPrize(at(25, hubHeight), _spin.angle + doubleReward->rotation());
  } else {
    flyPrize(at(0, hubHeight), 0);
  }

  CCSprite* farewell = place(*PopUpMap, fileSprite("backLaterText.png"), at(0, hubHeight), 10);
  farewell->setOpacity(0);
  farewell->runAction(sequence(delay(2), fadeIn(0.5)));
  farewell->runAction(pulse(1, 0.96f));
}

void wheelPopup::flyPrize(Point from, float rotation) {
  // The rings start with the two throbs below: the first after 0.225 + 0.525 = 0.75 seconds, the
  // second one throb of 0.1875 later.
  for (const double wait : {0.75, 0.9375}) {
    CCSprite* ring = place(*PopUpMap, fileSprite("EffectRing.png"), from, 10);
    ring->setScale(3.25f);
    ring->setOpacity(0);
    ring->runAction(sequence(
        delay(wait), spawn(scaleTo(0.4125, 6.9f), sequence(fadeIn(0.0375), delay(0.1875), fadeOut(0.1875)))));
  }

  const auto squash = [](double seconds, float x, float y) { return easeInOut(scaleTo(seconds, x, y), 2); };
  CCActionInterval* throb = sequence(squash(0.09375, 2.85f, 2.85f), squash(0.09375, 2.5f, 2.5f));
  CCSprite* prize = place(*PopUpMap, copyOf(*giftSprite), from, 10);
  prize->setRotation(rotation);
  // The payment comes at 1.575 seconds, at the end of the stretch, and the fade follows.
  prize->runAction(sequence(squash(0.225, 2.5f, 2.5f), delay(0.525), repeat(throb, 2), delay(0.3),
                            squash(0.075, 2.9f, 1.5f), squash(0.075, 0.8f, 4.5f),
                            call(this, SELECTOR(wheelPopup, addGewinn)), fadeOut(0.1125)));
  // Begins halfway through the stretch that runs from 1.5 to 1.575 seconds, and goes on past the
  // fade's end at 1.6875.
  prize->runAction(sequence(delay(1.5375), moveBy(0.4875, layout.scaled(0, 480))));
}

void wheelPopup::addGewinn() {
  // Nothing is left when payWhatIsOwed() ran while the prize was still flying.
  if (_prizesOwed == 0) return;
  --_prizesOwed;
  pay(prizes[_spin.segment() - 1]);
  tellHub();
}

// Runs the wheel to its end at once, since the winning segment is settled when it rests. The loop
// can end because a prize is owed only after useUpSpin() has braked.
void wheelPopup::payWhatIsOwed() {
  if (_prizesOwed == 0) return;
  while (!_spin.isAtRest()) _spin.step();
  for (; _prizesOwed > 0; --_prizesOwed) pay(prizes[_spin.segment() - 1]);
}

void wheelPopup::pushClosePopup() {
  // beginClosing() comes last so that a refused press does not start closing. While the wheel
  // still turns freely, closing costs no spin.
  if (PopupCloseButton->opacity() == 0 || _phase == Phase::runningDown || !beginClosing()) return;
  playPressSound();
  fadeAway();
  if (HubScreen* hub = hubOutsideLevel()) hub->updateFromWheel();
}

}  // namespace tib
