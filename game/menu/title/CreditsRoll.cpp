/*
 * Builds the credits as one node with the pictures as its children and scrolls that node in a
 * loop. Nothing moves until start() schedules slideUpdate. From then on slideUpdate moves the roll
 * on each frame and drag moves it with the finger, both through scrollBy, which does the wrapping.
 * The finger's last movement waits in fling until slideUpdate turns it into the glide.
 */
#include "game/menu/title/CreditsRoll.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "engine/render/sprites/CCAnimation.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "game/menu/title/Language.h"
#include "game/menu/title/MenuMotion.h"

namespace tib {
namespace {

constexpr double creep = 0.3;
constexpr double glideKept = 0.88;

// Heights of the roll on a phone.
constexpr double startY = -240;
constexpr double lowestY = -265;
constexpr double highestY = 1180;

/// The roll is laid out for a head picture of this height, and scales with it.
constexpr double headHeight = 86;

CCAction* loop(std::string_view name, std::initializer_list<int> numbers, float secondsEach) {
  std::vector<CCSpriteFrame*> frames;
  for (int number : numbers) {
    frames.push_back(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
        fmt::format("{}_{:04}.png", name, number)));
  }
  return forever(animate(CCAnimation::animationWithSpriteFrames(frames, secondsEach)));
}

double windowY(Point inView) { return CCDirector::sharedDirector()->convertToGL(inView).y; }

}  // namespace

CreditsRoll* CreditsRoll::roll(const Layout& layout) {
  return TIB_CREATE(CreditsRoll, initWithLayout(layout));
}

bool CreditsRoll::initWithLayout(const Layout& menuLayout) {
  if (!CCNode::init()) return false;
  layout = menuLayout;
  // All costumes name their frames alike, so a level may have replaced or dropped these.
  unloadSheet("Tib_costume_1.plist");
  loadSheet("Tib_costume_1.plist");
  loadSheet("FD3_Enemies.plist");

  CCSprite* head = frameSprite("About_HeadAll.png");
  const double sx = layout.ScreenWidth / 480;
  // Heights follow the head picture, not the window: a picture 86 high gives 1, and one 172 high
  // gives 2.
  const double sy = head->contentSize().height / headHeight;
  const auto add = [&](CCSprite* picture, double x, double y, float scale = 1) {
    picture->setScale(scale);
    // Kept in a list so that start() and stop() can fade them all alike.
    pictures.emplace_back(picture);
    return place(*this, picture, {x * sx, y * sy});
  };
  add(head, 240, 260, 1.2f);
  text = add(localizedSprite("About"), 240, -330, 1.2f);
  AboutTibRunAnim = add(frameSprite("Tib_Run_0001.png"), 180, 145, 1.2f);
  AboutTibIdleAnim = add(frameSprite("Tib_Idle_0001.png"), 210, -817.5);
  AboutEnemyAnim = add(frameSprite("Beetle_0001.png"), 300, 123);
  add(fileSprite("scrollDeko.png"), 240, -840);
  add(fileSprite("vellumIcon.png"), 270, -675, 0.7f);
  add(fileSprite(layout.isTablet ? "Icon-72.png" : "Icon.png"), 210, -675, 0.7f);
  return true;
}

double CreditsRoll::heightFactor() const { return std::min(layout.ScreenHeight, 640.0f) / 320.0; }

void CreditsRoll::start() {
  // A tablet 768 high has a height factor of 2, and the halving brings its start back to -240.
  setPosition({0, startY * heightFactor() / (layout.isTablet ? 2 : 1)});
  for (CCSprite* picture : pictures) {
    picture->setOpacity(0);
    picture->runAction(sequence(delay(0.7), fadeIn(0.8)));
  }
  AboutTibRunAnim->runAction(loop("Tib_Run", {1, 2, 3, 4, 5, 6, 7, 8}, 0.1f));
  AboutTibIdleAnim->runAction(loop("Tib_Idle", {1, 2, 3, 2}, 0.2f));
  AboutEnemyAnim->runAction(loop("Beetle", {1, 2, 3, 4, 5, 6, 7, 8}, 0.1f));
  slideIsActive = true;
  isDragging = false;
  schedule(SELECTOR(CreditsRoll, slideUpdate));
}

void CreditsRoll::stop() {
  slideIsActive = false;
  unschedule(SELECTOR(CreditsRoll, slideUpdate));
  for (CCSprite* picture : pictures) {
    // This ends the frame loops as well, so the next start() doesn't run them twice.
    picture->stopAllActions();
    picture->runAction(fadeOut(0.4));
  }
}

void CreditsRoll::slideUpdate() {
  if (isDragging) return;
  // The fling is taken once and cleared. A fling of 10 gives speeds of 10, 8.8 and 7.744 on
  // successive frames, fading until creep does nearly all the moving.
  acc = std::exchange(fling, std::nullopt).value_or(static_cast<float>(acc * glideKept));
  scrollBy(menu::design(0, acc + creep).y);
}

void CreditsRoll::scrollBy(double points) {
  // Windows over 640 high get more room at both ends: 768 gives a margin of 64.
  const double margin = std::max(0.0, (layout.ScreenHeight - 640) / 2.0);
  const double lowest = lowestY * heightFactor();
  const double highest = highestY * heightFactor();
  const double y = position().y + points;
  // On a phone 320 high, rising above 1180 jumps to -265, and sinking below -265 jumps to 1180.
  // Both landing places are within the limits, so the jump itself doesn't set off another.
  setPosition({0, y > highest + margin ? lowest : y < lowest - margin ? highest : y});
}

void CreditsRoll::grab() {
  if (!slideIsActive) return;
  isDragging = true;
  // Zero and not empty, because drag records its movement only while fling holds a value. A touch
  // that doesn't move therefore stops the glide.
  fling = 0;
}

void CreditsRoll::drag(const Touch& touch) {
  if (!slideIsActive) return;
  const double moved = windowY(touch.locationInView()) - windowY(touch.previousLocationInView());
  if (fling) fling = static_cast<float>(moved);
  scrollBy(moved);
}

void CreditsRoll::letGo() { isDragging = false; }

}  // namespace tib
