/*
 * Builds sprites, buttons, menus and endless animations from the engine's own factories, and loads
 * and frees the pictures behind them. Sprites come from `frameSprite` and `fileSprite`, which
 * replace a failed load by a blank node, so the helpers built on them need no test for null. The
 * pulses and the turning rays are actions that repeat until they are stopped.
 */
#include "game/common/Nodes.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Memory.h"
#include "platform/base/Random.h"
#include "platform/base/RunLoop.h"

namespace tib {
namespace {

CCSpriteFrameCache& frames() { return *CCSpriteFrameCache::sharedSpriteFrameCache(); }

// The blank sprite lets callers go on to set a scale or run an action without a test.
CCSprite* orBlank(CCSprite* sprite) { return sprite ? sprite : CCSprite::node(); }

}  // namespace

CCSprite* frameSprite(std::string_view frameName) {
  return orBlank(CCSprite::spriteWithSpriteFrameName(frameName));
}

CCSprite* fileSprite(std::string_view file) { return orBlank(CCSprite::spriteWithFile(file)); }

void showFrame(CCSprite& sprite, std::string_view frameName) {
  if (CCSpriteFrame* frame = frames().spriteFrameByName(frameName)) sprite.setDisplayFrame(frame);
}

void showTexture(CCSprite& sprite, std::string_view file) {
  if (CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file)) sprite.setTexture(texture);
}

void loadSheet(std::string_view propertyList) { frames().addSpriteFramesWithFile(propertyList); }

void unloadSheet(std::string_view propertyList) { frames().removeSpriteFramesFromFile(propertyList); }

void purgeCachesOnceGone() {
  RunLoop::main().post([] {
    // The task runs on a later turn, when the director may be gone, so it asks only for one that
    // exists.
    if (CCDirector* director = CCDirector::existingDirector()) director->purgeCachedData();
    // Comes after the purge, so that the memory of the purged pictures is given back too.
    returnFreeMemory();
  });
}

CCLabelBMFont* numberLabel(std::string_view text) {
  return CCLabelBMFont::labelWithString(text, "Jump_GUI_font.fnt");
}

CCMenuItemImage* fileButton(std::string_view file, Object* target, Selector action) {
  return CCMenuItemImage::itemWithNormalImage(file, file, target, action);
}

CCMenuItemSprite* frameButton(std::string_view frameName, Object* target, Selector action) {
  // Each state gets a sprite of its own, since a node can have only one parent.
  return CCMenuItemSprite::itemWithNormalSprite(frameSprite(frameName), frameSprite(frameName), target,
                                                action);
}

CCMenu* menuOf(std::initializer_list<CCMenuItem*> items) {
  std::vector<CCMenuItem*> present(items);
  // Lets callers list a button that is absent as null. The others keep their order, and a list of
  // nothing but nulls still gives a menu.
  std::erase(present, nullptr);
  CCMenu* menu = CCMenu::menuWithArray(present);
  menu->setPosition({0, 0});
  return menu;
}

void setVisible(std::initializer_list<CCNode*> nodes, bool visible) {
  for (CCNode* node : nodes) {
    if (node) node->setVisible(visible);
  }
}

// A draw of 0 gives 0.75 seconds, and one of 99 gives 1.245.
double breath() { return 0.75 + randomBelow(100) / 200.0; }

// `pulse(1.1, 0.9)` goes to 1.1 wide and 0.9 high, then to 0.9 wide and 1.1 high.
CCAction* pulse(float a, float b) { return pulseBetween({a, b}, {b, a}); }

CCAction* pulseBetween(Point first, Point second) {
  const auto step = [](double seconds, Point scale) {
    return scaleTo(seconds, static_cast<float>(scale.x), static_cast<float>(scale.y));
  };
  // Drawn once, when the action is made, so the two halves may differ in length but each round
  // repeats them alike.
  const double in = breath();
  const double out = breath();
  return forever(sequence(step(in, first), step(out, second)));
}

CCSprite* addRays(CCNode& node, int number, const Glow& glow) {
  CCSprite* rays = fileSprite(fmt::format("preview_effect{}.png", number));
  rays->setScale(glow.scale);
  rays->setOpacity(glow.opacity);
  // Each round is a full turn, so the repeat shows no jump. A number other than 1 takes the second
  // pace and direction.
  rays->runAction(forever(number == 1 ? rotateBy(glow.firstTurn, -360) : rotateBy(glow.secondTurn, 360)));
  return place(node, rays, node.contentSize().centre(), glow.z);
}

void addGlow(CCNode& node, const Glow& glow) { addGlowAt(node, node.contentSize().centre(), glow); }

void addGlowAt(CCNode& node, Point position, const Glow& glow) {
  // Moves the rays that `addRays` has just put at the middle; the position is in the space of
  // `node`.
  for (const int number : {1, 2}) addRays(node, number, glow)->setPosition(position);
}

}  // namespace tib
