#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Selector.h"

// Short ways to make and arrange the nodes that every screen uses.

namespace tib {

class CCAction;
class CCLabelBMFont;
class CCMenu;
class CCMenuItem;
class CCMenuItemImage;
class CCMenuItemSprite;
class CCNode;
class CCSprite;

/// Never null: a picture that does not load is reported, and gives a blank sprite.
CCSprite* frameSprite(std::string_view frameName);
CCSprite* fileSprite(std::string_view file);

/// The sprite keeps its picture when the frame is not loaded.
void showFrame(CCSprite& sprite, std::string_view frameName);
/// Swaps the texture and keeps the rectangle, so the two files must be of one size.
void showTexture(CCSprite& sprite, std::string_view file);

void loadSheet(std::string_view propertyList);
void unloadSheet(std::string_view propertyList);

/// For a screen that is being torn down: its nodes still hold their pictures while it runs its destructor,
/// and are let go by the end of the turn, so the caches are purged on the next one, and the freed heap
/// given back.
void purgeCachesOnceGone();

/// A label in the game's font of digits.
CCLabelBMFont* numberLabel(std::string_view text);

/// Buttons that look the same when pressed; the menu makes them grow.
CCMenuItemImage* fileButton(std::string_view file, Object* target, Selector action);
CCMenuItemSprite* frameButton(std::string_view frameName, Object* target, Selector action);
/// A menu at the origin, so that its items are placed in the parent's space. Skips null.
CCMenu* menuOf(std::initializer_list<CCMenuItem*> items);

/// Adds `child` to `parent` at `position`, and answers it.
template <class Node>
Node* place(auto& parent, Node* child, Point position, int64_t z = 0) {
  child->setPosition(position);
  parent.addChild(child, z);
  return child;
}

/// Skips null.
void setVisible(std::initializer_list<CCNode*> nodes, bool visible);

/// The seconds of half a breath, drawn anew.
double breath();

/// The endless breathing of a button that invites a tap, between the scales (a, b) and (b, a). Each has
/// its own pace, so that neighbours do not breathe in step.
CCAction* pulse(float a, float b);
/// The same between any two scales.
CCAction* pulseBetween(Point first, Point second);
/// Endless swelling, alike in both directions.
inline CCAction* throb(float from, float to) { return pulseBetween({from, from}, {to, to}); }

/// Rays of light that turn behind a prize.
struct Glow {
  float scale = 1;
  uint8_t opacity = 255;
  int64_t z = -1;
  double firstTurn = 4;  ///< Seconds.
  double secondTurn = 3;
};

/// Adds ray picture 1, which turns left, or 2, which turns right, at the middle of `node`.
CCSprite* addRays(CCNode& node, int number, const Glow& glow);
/// Adds both.
void addGlow(CCNode& node, const Glow& glow);
void addGlowAt(CCNode& node, Point position, const Glow& glow);

}  // namespace tib
