/*
 * Declares a menu button drawn by a label node, and two kinds that make the label themselves, from
 * a character map or from a named font. The base class handles pressing, disabling and sizing by
 * overriding the virtual methods of `CCMenuItem`; the derived kinds add how the label is built and
 * reuse the rest.
 */
#pragma once

#include <string>

#include "engine/render/menus/CCMenuItem.h"

namespace tib {

/// A button that shows a label, which grows while pressed and turns grey while disabled. The label is a
/// node with `CCLabelProtocol` and `CCRGBAProtocol`, or null.
class CCMenuItemLabel : public CCMenuItem {
public:
  static CCMenuItemLabel* itemWithLabel(CCNode* label, MenuAction block = {});
  static CCMenuItemLabel* itemWithLabel(CCNode* label, Object* target, Selector selector);

  bool initWithLabel(CCNode* label, MenuAction block);

  CCNode* label() const { return _label; }
  // Removes the old label with cleanup and takes the size of the new one, which also resets the
  // touch area. Setting the same label again does nothing.
  void setLabel(CCNode* label);
  void setString(std::string_view text);
  ccColor3B disabledColor() const { return _disabledColor; }
  // Takes effect the next time the item goes from enabled to disabled.
  void setDisabledColor(ccColor3B color) { _disabledColor = color; }

  void selected() override;
  void unselected() override;
  void activate() override;
  void setIsEnabled(bool enabled) override;

private:
  void zoomTo(float scale);

  Ref<CCNode> _label;
  // The label's colour from before it was disabled, put back on enabling.
  ccColor3B _colorBackup = ccWHITE;
  ccColor3B _disabledColor{126, 126, 126};
  // The resting scale, read at the start of a press and restored by `unselected()` and
  // `activate()`.
  float _originalScale = 1;
};

/// A label button on a `CCLabelAtlas`.
class CCMenuItemAtlasFont : public CCMenuItemLabel {
public:
  static CCMenuItemAtlasFont* itemWithString(std::string_view text, std::string_view charMapFile,
                                             size_t itemWidth, size_t itemHeight, size_t startCharMap,
                                             MenuAction block = {});
  static CCMenuItemAtlasFont* itemWithString(std::string_view text, std::string_view charMapFile,
                                             size_t itemWidth, size_t itemHeight, size_t startCharMap,
                                             Object* target, Selector selector);

  bool initWithString(std::string_view text, std::string_view charMapFile, size_t itemWidth,
                      size_t itemHeight, size_t startCharMap, MenuAction block);

  // Old names.

  [[deprecated]] static CCMenuItemAtlasFont* itemFromString(auto... arguments) {
    return itemWithString(arguments...);
  }
  [[deprecated]] bool initFromString(std::string_view text, std::string_view charMapFile, size_t itemWidth,
                                     size_t itemHeight, size_t startCharMap, auto... action) {
    // With nothing after `startCharMap`, the action is empty and does nothing.
    return initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap, MenuAction(action...));
  }
};

/// A label button on a `CCLabelTTF`.
class CCMenuItemFont : public CCMenuItemLabel {
public:
  /// The font with which new items start.
  static size_t defaultFontSize();
  // Items already made keep the font they copied at init.
  static void setDefaultFontSize(size_t size);
  static const std::string& defaultFontName();
  static void setDefaultFontName(std::string_view name);

  static CCMenuItemFont* itemWithString(std::string_view text, MenuAction block = {});
  static CCMenuItemFont* itemWithString(std::string_view text, Object* target, Selector selector);

  bool initWithString(std::string_view text, MenuAction block);

  size_t fontSize() const { return _fontSize; }
  // Builds a new label with the old text, so a pointer got earlier from `label()` is no longer the
  // one shown.
  void setFontSize(size_t size);
  const std::string& fontName() const { return _fontName; }
  void setFontName(std::string_view name);

  // Old names.

  [[deprecated]] static CCMenuItemFont* itemFromString(auto... arguments) {
    // The types passed on pick the form with a block or the one with a target.
    return itemWithString(arguments...);
  }
  [[deprecated]] bool initFromString(std::string_view text, auto... action) {
    return initWithString(text, MenuAction(action...));
  }

private:
  CCNode* makeLabel(std::string_view text) const;
  void recreateLabel();

  // The item's own font, from which `makeLabel()` builds each label.
  size_t _fontSize = 0;
  std::string _fontName;
};

}  // namespace tib
