/*
 * Declares a menu button drawn by child nodes, one for each of its normal, selected and disabled
 * looks, and a variant that makes those nodes from image files or sprite frames. The overrides of
 * `CCMenuItem` record the state in the base class and then change which picture is visible. The
 * variant adds no state of its own: once its sprites exist, it behaves as the sprite button does.
 */
#pragma once

#include "engine/render/menus/CCMenuItem.h"

namespace tib {

// The header passes pointers to it and nothing more, so a declaration is enough.
class CCSpriteFrame;

/// A button that shows one of three pictures. Any of them may be null; the normal one gives the size, and
/// stands in for the others.
class CCMenuItemSprite : public CCMenuItem {
public:
  static CCMenuItemSprite* itemWithNormalSprite(CCNode* normal, CCNode* selected, MenuAction block = {});
  static CCMenuItemSprite* itemWithNormalSprite(CCNode* normal, CCNode* selected, Object* target,
                                                Selector selector);
  static CCMenuItemSprite* itemWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                                MenuAction block);
  static CCMenuItemSprite* itemWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                                Object* target, Selector selector);

  bool initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, MenuAction block);

  CCNode* normalImage() const { return _normalImage; }
  // Also gives the item the picture's size, and so resets the touch area; null makes the size
  // empty. The picture already set changes nothing.
  void setNormalImage(CCNode* image);
  CCNode* selectedImage() const { return _selectedImage; }
  // Leaves the item's size alone, so a larger picture does not widen the touch area.
  void setSelectedImage(CCNode* image) { replaceImage(_selectedImage, image); }
  CCNode* disabledImage() const { return _disabledImage; }
  void setDisabledImage(CCNode* image) { replaceImage(_disabledImage, image); }

  /// Tints the selected picture grey.
  void setDarken();

  void selected() override;
  void unselected() override;
  void setIsEnabled(bool enabled) override;

  // Old names.

  [[deprecated]] static CCMenuItemSprite* itemFromNormalSprite(auto... arguments) {
    // The types passed on pick the overload: with or without a disabled picture, and with a block
    // or a target.
    return itemWithNormalSprite(arguments...);
  }
  [[deprecated]] bool initFromNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                           auto... action) {
    // With no argument after the pictures, the action is empty and does nothing.
    return initWithNormalSprite(normal, selected, disabled, MenuAction(action...));
  }

private:
  // `slot` must be one of the three fields below: the old picture stays a child as long as one of
  // them still holds it.
  void replaceImage(Ref<CCNode>& slot, CCNode* image);
  void updateImagesVisibility();
  void showOnly(const CCNode* image);

  // The pictures by role, each also a child of the item. One node may fill several roles.
  Ref<CCNode> _normalImage;
  Ref<CCNode> _selectedImage;
  Ref<CCNode> _disabledImage;
};

/// A sprite button made from image files. An empty name stands for no picture.
class CCMenuItemImage : public CCMenuItemSprite {
public:
  static CCMenuItemImage* itemWithNormalImage(std::string_view normal, std::string_view selected,
                                              MenuAction block = {});
  static CCMenuItemImage* itemWithNormalImage(std::string_view normal, std::string_view selected,
                                              Object* target, Selector selector);
  static CCMenuItemImage* itemWithNormalImage(std::string_view normal, std::string_view selected,
                                              std::string_view disabled, MenuAction block = {});
  static CCMenuItemImage* itemWithNormalImage(std::string_view normal, std::string_view selected,
                                              std::string_view disabled, Object* target, Selector selector);

  bool initWithNormalImage(std::string_view normal, std::string_view selected, std::string_view disabled,
                           MenuAction block);

  // Each call makes a new sprite, so the picture is replaced even when the frame is the same.
  void setNormalSpriteFrame(CCSpriteFrame* frame);
  void setSelectedSpriteFrame(CCSpriteFrame* frame);
  void setDisabledSpriteFrame(CCSpriteFrame* frame);

  // Old names.

  [[deprecated]] static CCMenuItemImage* itemFromNormalImage(auto... arguments) {
    return itemWithNormalImage(arguments...);
  }
  [[deprecated]] bool initFromNormalImage(std::string_view normal, std::string_view selected,
                                          std::string_view disabled, auto... action) {
    return initWithNormalImage(normal, selected, disabled, MenuAction(action...));
  }
};

}  // namespace tib
