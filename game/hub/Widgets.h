#pragma once

#include <functional>
#include <string>

#include "game/hub/Hub.h"

// Small pieces that the controls of a hub are made of.

namespace tib::hub {

inline constexpr std::string_view kabelFont = "Kabel";
inline constexpr std::string_view boldFont = "Helvetica-Bold";

struct Typeface {
  std::string_view font;
  double size = 0;  ///< Design points.
};

/// Kabel runs large, so it is set smaller than the size that it stands in for.
constexpr Typeface kabel(double size) { return {kabelFont, size * 0.85}; }
constexpr Typeface bold(double size) { return {boldFont, size}; }
/// Of the words under a button.
Typeface captionTypeface(const Hub& hub);

/// White text over its black shadow.
struct Caption {
  Ref<CCLabelTTF> label;
  Ref<CCLabelTTF> shadow;

  void setString(std::string_view text) const;
  void setAnchorPoint(Point anchor) const;
  void setVisible(bool visible) const;
};

/// The shadow falls `depth` design points to the right and down.
Caption addCaption(const Hub& hub, CCNode& parent, std::string_view text, Typeface typeface, Point position,
                   double depth = 0.75);

CCLabelBMFont* addNumber(CCNode& parent, std::string_view text, Point position, float scale = 1,
                         int64_t z = 0);
CCSprite* addPicture(CCNode& parent, std::string_view file, Point position, float scale = 1, int64_t z = 0);

/// A button without a pressed picture, alone in a menu that is added to `parent`.
CCMenuItemSprite* addButton(CCNode& parent, std::string_view file, MenuAction action, Point position,
                            int64_t z);
/// Such a button that is black, and so large that it takes every tap.
CCMenuItem* addBackdropButton(CCNode& parent, MenuAction action, Point position, int64_t z);
CCMenu* menuHolding(const CCMenuItem& button);
/// Takes away such a button with its menu. It may be null.
void removeButton(Ref<CCMenuItem>& button);
/// The same, for a button about to be rebuilt: answers whether the new one may show, which it may not where
/// an overlay had hidden the old one.
bool removeForRebuild(Ref<CCMenuItem>& button);

/// Lets a panel fade in while it falls to where it stands.
void dropIn(const Hub& hub, CCSprite& panel);

/// Shuts the gate while a picture rises by `rise` design points and fades.
void showNotice(Hub& hub, CCNode& parent, std::string_view file, Point position, int64_t z, double rise = 40,
                double seconds = 2);

/// The sound of a popup that opens.
void playOpenSound(const Hub& hub);

/// The pot of gold in "GoldKiste.png"; duskvale has a medal beside it.
Rect potCell(const Hub& hub, int index = 0);

}  // namespace tib::hub
