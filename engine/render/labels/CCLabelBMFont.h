#pragma once

#include "engine/render/labels/CCLabelProtocol.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "platform/media/TextStyle.h"

namespace tib {

class CCBMFontConfiguration;

/// A text in a bitmap font, cheap to change. Each character is a sprite whose tag is its index in UTF-16
/// units; sprites are reused, and those left over from a longer text stay, hidden.
class CCLabelBMFont : public WithRGBA<CCSpriteBatchNode>, public CCLabelProtocol {
public:
  static constexpr float noWrapping = -1;

  static CCLabelBMFont* node() { return create<CCLabelBMFont>(); }
  /// Null when the font does not load. `width` and `imageOffset` are in points.
  static CCLabelBMFont* labelWithString(std::string_view text, std::string_view fntFile,
                                        float width = noWrapping,
                                        TextAlignment alignment = TextAlignment::left,
                                        Point imageOffset = {});
  /// Forgets the loaded fonts. Labels keep theirs.
  static void purgeCachedData();

  bool init() override { return initWithString("", ""); }
  bool initWithString(std::string_view text, std::string_view fntFile, float width = noWrapping,
                      TextAlignment alignment = TextAlignment::left, Point imageOffset = {});

  /// With the line breaks that wrapping put in.
  const std::string& string() const override { return _string; }
  /// An empty text leaves the content size as it is.
  void setString(std::string_view text) override;
  void setCString(const char* text) { setString(text); }
  const std::string& fntFile() const { return _fntFile; }
  /// Ignores a font that does not load.
  void setFntFile(std::string_view fntFile);
  void setWidth(float width);
  TextAlignment alignment() const { return _alignment; }
  void setAlignment(TextAlignment alignment);
  /// A new anchor lays the text out again, flush left.
  void setAnchorPoint(Point anchor) override;

  // The characters always follow the label's colour and opacity.

  void updateDisplayedColor(ccColor3B parentColor) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;
  bool doesOpacityModifyRGB() const override { return _opacityModifyRGB; }
  void setOpacityModifyRGB(bool modify) override;

  /// Lays out, wraps and aligns the text as it was last set.
  void updateLabel();
  /// Places the characters of `string()`.
  void createFontChars();
  /// In pixels.
  int kerningAmountForFirst(char16_t first, char16_t second) const;

private:
  void layOut(std::string text);
  CCSprite* showCharacter(size_t index, Rect rect);
  CCSprite* characterSprite(size_t index) const;
  std::string wrappedText() const;
  void alignLines();
  void alignLine(size_t first, size_t end);

  std::string _string;
  std::string _fntFile;
  std::string _initialString;
  float _width = noWrapping;
  TextAlignment _alignment = TextAlignment::left;
  Ref<CCBMFontConfiguration> _configuration;
  bool _opacityModifyRGB = false;
  Point _imageOffset;
};

}  // namespace tib
