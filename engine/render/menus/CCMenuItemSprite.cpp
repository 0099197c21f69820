/*
 * Switches a button between up to three child pictures by making one visible and hiding the
 * others. The picture setters go through `replaceImage()`, which keeps the slots and the children
 * in step and then shows the resting picture; pressing, releasing and disabling just choose again
 * through `showOnly()`. The image variant turns file names or sprite frames into sprites and
 * leaves the rest to the sprite button.
 */
#include "engine/render/menus/CCMenuItemSprite.h"

#include "engine/render/sprites/CCSprite.h"

namespace tib {
namespace {

constexpr ccColor3B darkened{200, 200, 200};

// Null for an empty name, so no file is looked up and the slot stays empty.
CCSprite* spriteIfNamed(std::string_view file) {
  return file.empty() ? nullptr : CCSprite::spriteWithFile(file);
}

}  // namespace

CCMenuItemSprite* CCMenuItemSprite::itemWithNormalSprite(CCNode* normal, CCNode* selected, MenuAction block) {
  return itemWithNormalSprite(normal, selected, nullptr, std::move(block));
}

CCMenuItemSprite* CCMenuItemSprite::itemWithNormalSprite(CCNode* normal, CCNode* selected, Object* target,
                                                         Selector selector) {
  return itemWithNormalSprite(normal, selected, nullptr, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::itemWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                                         MenuAction block) {
  return TIB_CREATE(CCMenuItemSprite, initWithNormalSprite(normal, selected, disabled, std::move(block)));
}

CCMenuItemSprite* CCMenuItemSprite::itemWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                                         Object* target, Selector selector) {
  return itemWithNormalSprite(normal, selected, disabled, MenuAction(target, selector));
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                            MenuAction block) {
  if (!initWithBlock(std::move(block))) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  cascadeColorAndOpacity();
  return true;
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
  // Setting the same picture again must not reach `setContentSize()`, which would reset a custom
  // touch area.
  if (image == _normalImage) return;
  replaceImage(_normalImage, image);
  setContentSize(image ? image->contentSize() : Size());
}

void CCMenuItemSprite::replaceImage(Ref<CCNode>& slot, CCNode* image) {
  if (image == slot) return;
  if (image) image->setAnchorPoint({0, 0});
  // `slot` is one of the three fields, so the comparisons below already see the new picture. With
  // A as both normal and selected, replacing the selected one by B leaves A a child, since the
  // normal slot still holds it.
  const Ref<CCNode> old = std::exchange(slot, image);
  // One node may serve as several of the pictures.
  if (old != _normalImage && old != _selectedImage && old != _disabledImage) removeChild(old, true);
  addChild(image);
  updateImagesVisibility();
}

void CCMenuItemSprite::setDarken() {
  // Tints the node now in the slot. If that node is also the normal picture, it darkens there too.
  if (auto* image = dynamic_cast<CCRGBAProtocol*>(selectedImage())) image->setColor(darkened);
}

void CCMenuItemSprite::selected() {
  CCMenuItem::selected();
  // Without the fallback, an item that has no selected picture would vanish while pressed.
  showOnly(_selectedImage ? _selectedImage : _normalImage);
}

void CCMenuItemSprite::unselected() {
  CCMenuItem::unselected();
  showOnly(_normalImage);
}

void CCMenuItemSprite::setIsEnabled(bool enabled) {
  // Enabling an item that is already enabled must not swap the selected picture for the normal one
  // during a press.
  if (enabled == isEnabled()) return;
  CCMenuItem::setIsEnabled(enabled);
  updateImagesVisibility();
}

void CCMenuItemSprite::updateImagesVisibility() {
  // The resting look, whether or not the item is pressed. A disabled item without a disabled
  // picture keeps the normal one.
  showOnly(!isEnabled() && _disabledImage ? _disabledImage : _normalImage);
}

void CCMenuItemSprite::showOnly(const CCNode* image) {
  for (CCNode* candidate : {normalImage(), selectedImage(), disabledImage()}) {
    // Pictures are compared by node, so one that fills two slots gets the same answer both times.
    // A null `image` hides them all.
    if (candidate) candidate->setVisible(candidate == image);
  }
}

CCMenuItemImage* CCMenuItemImage::itemWithNormalImage(std::string_view normal, std::string_view selected,
                                                      MenuAction block) {
  return itemWithNormalImage(normal, selected, "", std::move(block));
}

CCMenuItemImage* CCMenuItemImage::itemWithNormalImage(std::string_view normal, std::string_view selected,
                                                      Object* target, Selector selector) {
  return itemWithNormalImage(normal, selected, "", target, selector);
}

CCMenuItemImage* CCMenuItemImage::itemWithNormalImage(std::string_view normal, std::string_view selected,
                                                      std::string_view disabled, MenuAction block) {
  return TIB_CREATE(CCMenuItemImage, initWithNormalImage(normal, selected, disabled, std::move(block)));
}

CCMenuItemImage* CCMenuItemImage::itemWithNormalImage(std::string_view normal, std::string_view selected,
                                                      std::string_view disabled, Object* target,
                                                      Selector selector) {
  return itemWithNormalImage(normal, selected, disabled, MenuAction(target, selector));
}

bool CCMenuItemImage::initWithNormalImage(std::string_view normal, std::string_view selected,
                                          std::string_view disabled, MenuAction block) {
  return initWithNormalSprite(spriteIfNamed(normal), spriteIfNamed(selected), spriteIfNamed(disabled),
                              std::move(block));
}

void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame) {
  // Going through the setter makes the item's size follow the new frame.
  setNormalImage(CCSprite::spriteWithSpriteFrame(frame));
}

void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame) {
  // The new sprite does not carry the tint of `setDarken()`, which has to be applied again.
  setSelectedImage(CCSprite::spriteWithSpriteFrame(frame));
}

void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame) {
  // If the item is already disabled, the new picture shows at once.
  setDisabledImage(CCSprite::spriteWithSpriteFrame(frame));
}

}  // namespace tib
