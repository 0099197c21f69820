/*
 * Keeps a button in step with the child label that draws it: the item takes the label's size,
 * zooms while pressed and recolours the label while disabled. The press methods share one tagged
 * zoom action and the scale remembered at the start of a press. The derived kinds build a label
 * from text and hand it to `initWithLabel()`; a font item copies the program-wide default font at
 * init and builds a new label when its font changes.
 */
#include "engine/render/menus/CCMenuItemLabel.h"

#include "engine/core/actions/CCActionTransform.h"
#include "engine/render/labels/CCLabelAtlas.h"
#include "engine/render/labels/CCLabelTTF.h"

namespace tib {
namespace {

// Lets `selected()` see whether a zoom is running, and `zoomTo()` stop it without touching other
// actions.
constexpr int64_t zoomActionTag = 0xC0C05002;
constexpr double zoomSeconds = 0.1;
constexpr float zoomFactor = 1.2f;

size_t startingFontSize = 32;
std::string startingFontName = "Marker Felt";

}  // namespace

CCMenuItemLabel* CCMenuItemLabel::itemWithLabel(CCNode* label, MenuAction block) {
  return TIB_CREATE(CCMenuItemLabel, initWithLabel(label, std::move(block)));
}

CCMenuItemLabel* CCMenuItemLabel::itemWithLabel(CCNode* label, Object* target, Selector selector) {
  return itemWithLabel(label, {target, selector});
}

bool CCMenuItemLabel::initWithLabel(CCNode* label, MenuAction block) {
  if (!initWithBlock(std::move(block))) return false;
  setLabel(label);
  cascadeColorAndOpacity();
  return true;
}

void CCMenuItemLabel::setLabel(CCNode* label) {
  if (label == _label) return;
  // The exchange hands back the old reference, which keeps the old label alive until it has been
  // removed.
  removeChild(std::exchange(_label, label), true);
  addChild(label);
  if (label) label->setAnchorPoint({0, 0});
  // This resets the touch area too, so a custom one has to be set after the label.
  setContentSize(label ? label->contentSize() : Size());
}

void CCMenuItemLabel::setString(std::string_view text) {
  // A null label, or one that takes no text, leaves the item as it is.
  auto* textLabel = dynamic_cast<CCLabelProtocol*>(label());
  if (!textLabel) return;
  textLabel->setString(text);
  setContentSize(_label->contentSize());
}

void CCMenuItemLabel::selected() {
  if (!isEnabled()) return;
  CCMenuItem::selected();
  // While a zoom runs, the scale lies between resting and pressed, so it is not taken as the
  // resting one. Pressed again at 1.1 on the way back to 1, the item still aims for 1.2, not 1.32.
  if (!getActionByTag(zoomActionTag)) _originalScale = scale();
  zoomTo(_originalScale * zoomFactor);
}

void CCMenuItemLabel::unselected() {
  if (!isEnabled()) return;
  CCMenuItem::unselected();
  zoomTo(_originalScale);
}

void CCMenuItemLabel::zoomTo(float scale) {
  // Two zooms at once would both write the scale.
  stopActionByTag(zoomActionTag);
  CCAction* zoom = CCScaleTo::actionWithDuration(zoomSeconds, scale);
  zoom->setTag(zoomActionTag);
  runAction(zoom);
}

void CCMenuItemLabel::activate() {
  if (!isEnabled()) return;
  // The pressed look ends at once, before the action runs. This stops the item's other actions as
  // well as the zoom.
  stopAllActions();
  setScale(_originalScale);
  CCMenuItem::activate();
}

void CCMenuItemLabel::setIsEnabled(bool enabled) {
  auto* tinted = dynamic_cast<CCRGBAProtocol*>(label());
  // Disabling twice must not save the grey as the colour to go back to, so the backup is made on a
  // real change alone.
  if (tinted && enabled != isEnabled()) {
    if (!enabled) _colorBackup = tinted->color();
    tinted->setColor(enabled ? _colorBackup : _disabledColor);
  }
  CCMenuItem::setIsEnabled(enabled);
}

CCMenuItemAtlasFont* CCMenuItemAtlasFont::itemWithString(std::string_view text, std::string_view charMapFile,
                                                         size_t itemWidth, size_t itemHeight,
                                                         size_t startCharMap, MenuAction block) {
  return TIB_CREATE(CCMenuItemAtlasFont,
                    initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap, std::move(block)));
}

CCMenuItemAtlasFont* CCMenuItemAtlasFont::itemWithString(std::string_view text, std::string_view charMapFile,
                                                         size_t itemWidth, size_t itemHeight,
                                                         size_t startCharMap, Object* target,
                                                         Selector selector) {
  return itemWithString(text, charMapFile, itemWidth, itemHeight, startCharMap, {target, selector});
}

bool CCMenuItemAtlasFont::initWithString(std::string_view text, std::string_view charMapFile,
                                         size_t itemWidth, size_t itemHeight, size_t startCharMap,
                                         MenuAction block) {
  return initWithLabel(CCLabelAtlas::labelWithString(text, charMapFile, itemWidth, itemHeight, startCharMap),
                       std::move(block));
}

size_t CCMenuItemFont::defaultFontSize() { return startingFontSize; }

void CCMenuItemFont::setDefaultFontSize(size_t size) { startingFontSize = size; }

const std::string& CCMenuItemFont::defaultFontName() { return startingFontName; }

void CCMenuItemFont::setDefaultFontName(std::string_view name) { startingFontName = name; }

CCMenuItemFont* CCMenuItemFont::itemWithString(std::string_view text, MenuAction block) {
  return TIB_CREATE(CCMenuItemFont, initWithString(text, std::move(block)));
}

CCMenuItemFont* CCMenuItemFont::itemWithString(std::string_view text, Object* target, Selector selector) {
  return itemWithString(text, {target, selector});
}

bool CCMenuItemFont::initWithString(std::string_view text, MenuAction block) {
  // `makeLabel()` reads both fields, so they are set first.
  _fontName = startingFontName;
  _fontSize = startingFontSize;
  return initWithLabel(makeLabel(text), std::move(block));
}

void CCMenuItemFont::setFontSize(size_t size) {
  _fontSize = size;
  recreateLabel();
}

void CCMenuItemFont::setFontName(std::string_view name) {
  _fontName = name;
  recreateLabel();
}

CCNode* CCMenuItemFont::makeLabel(std::string_view text) const {
  return CCLabelTTF::labelWithString(text, _fontName, static_cast<double>(_fontSize));
}

void CCMenuItemFont::recreateLabel() {
  // The item keeps no copy of its text, so it is read from the old label before that is replaced.
  const auto* old = dynamic_cast<const CCLabelProtocol*>(label());
  setLabel(makeLabel(old ? old->string() : ""));
}

}  // namespace tib
