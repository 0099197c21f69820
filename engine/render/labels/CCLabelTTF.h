/*
 * Declares a label that turns a text and its settings into one picture. Changes to font, size, box
 * or alignment redraw it as soon as there is a text or a picture, whereas the shadow, stroke and
 * fill setters leave that choice to `updateImage`. A `CCFontDefinition` carries several settings
 * at once, into the label or out of it. The deprecated overloads take the box before the font name
 * and pass their arguments on to the present functions.
 */
#pragma once

#include <optional>
#include <type_traits>

#include "engine/render/labels/CCLabelProtocol.h"
#include "engine/render/sprites/CCSprite.h"
#include "platform/media/TextStyle.h"

namespace tib {

class CCFontDefinition;

/// A text in a system font or a TrueType file, shown as one sprite. Every change draws it into a new
/// texture, so a text that changes often belongs in a `CCLabelBMFont`. Sizes are in points. When the text
/// cannot be drawn, the label keeps its last picture.
class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
  static CCLabelTTF* node() { return create<CCLabelTTF>(); }
  /// A box with a side of 0 is no box: the label takes the size of its text.
  static CCLabelTTF* labelWithString(std::string_view text, std::string_view fontName, double fontSize,
                                     Size dimensions = {}, TextAlignment hAlignment = TextAlignment::left,
                                     VerticalTextAlignment vAlignment = VerticalTextAlignment::top,
                                     LineBreakMode lineBreakMode = LineBreakMode::wordWrap);
  // For callers that choose a line break mode but no vertical alignment, which is then `top`.
  static CCLabelTTF* labelWithString(std::string_view text, std::string_view fontName, double fontSize,
                                     Size dimensions, TextAlignment hAlignment, LineBreakMode lineBreakMode);
  // Null when `definition` is null. The settings are copied, so later changes to the definition do
  // not reach the label.
  static CCLabelTTF* labelWithString(std::string_view text, const CCFontDefinition* definition);

  bool init() override { return initWithString("", "Helvetica", 12); }
  bool initWithString(std::string_view text, std::string_view fontName, double fontSize, Size dimensions = {},
                      TextAlignment hAlignment = TextAlignment::left,
                      VerticalTextAlignment vAlignment = VerticalTextAlignment::top,
                      LineBreakMode lineBreakMode = LineBreakMode::wordWrap);
  bool initWithString(std::string_view text, const CCFontDefinition* definition);

  std::string description() const override;
  void setValueForKey(float value, std::string_view key) override;

  const std::string& string() const override { return _string; }
  // Draws at once if the text differs from the present one.
  void setString(std::string_view text) override;
  const std::string& fontName() const { return _fontName; }
  // Accepts a font name or a ".ttf" file, which goes through `getFontName()`. `fontName()` then
  // answers the converted name, not the file.
  void setFontName(std::string_view name);
  /// Registers a ".ttf" file and answers the name of its font. Any other name answers itself.
  static std::string getFontName(std::string_view name);
  // Narrowed from the stored double, so a size such as 12.1 does not come back exactly.
  float fontSize() const { return static_cast<float>(_fontSize); }
  void setFontSize(float size);
  Size dimensions() const { return _dimensions; }
  // Without a text or a picture the box is only stored, and the first drawing uses it.
  void setDimensions(Size dimensions);
  TextAlignment horizontalAlignment() const { return _hAlignment; }
  void setHorizontalAlignment(TextAlignment alignment);
  VerticalTextAlignment verticalAlignment() const { return _vAlignment; }
  void setVerticalAlignment(VerticalTextAlignment alignment);

  // Plain text is white, for the sprite's colour to tint. With a shadow or a stroke it has the fill
  // colour, and no box.

  void enableShadowWithOffset(Size offset, float opacity, float blur, bool updateImage);
  // With `updateImage` false the picture keeps the old look until something else causes a drawing.
  // Several changes can so share one drawing if only the last one asks for it.
  void disableShadowAndUpdateImage(bool updateImage);
  void enableStrokeWithColor(ccColor3B color, float size, bool updateImage);
  void disableStrokeAndUpdateImage(bool updateImage);
  // Shows only in a text with a shadow or a stroke, since `drawText()` passes the colour on in no
  // other case.
  void setFontFillColor(ccColor3B color, bool updateImage);

  /// In pixels when `adjust` is set.
  CCFontDefinition* prepareFontDefinitionAndAdjustForResolution(bool adjust) const;
  // A new object on each call, with lengths in points. Changing it does not affect the label until
  // it is given to `setFontDefinition()`.
  CCFontDefinition* getFontDefinition() const { return prepareFontDefinitionAndAdjustForResolution(false); }
  // Replaces all the settings that a definition holds, so a shadow or stroke that it does not
  // enable is switched off.
  void setFontDefinition(const CCFontDefinition* definition);

  // False when the text could not be drawn. Call it after changes that were made with
  // `updateImage` false.
  bool updateTexture();

  // Old names.

  [[deprecated]] static CCLabelTTF* labelWithString(std::string_view text, Size dimensions,
                                                    TextAlignment alignment, std::string_view fontName,
                                                    double fontSize) {
    // The overloads are told apart by their second argument: a `Size` selects an old form, a font
    // name a present one.
    return labelWithString(text, fontName, fontSize, dimensions, alignment);
  }
  [[deprecated]] static CCLabelTTF* labelWithString(std::string_view text, Size dimensions,
                                                    TextAlignment alignment, LineBreakMode lineBreakMode,
                                                    std::string_view fontName, double fontSize) {
    return labelWithString(text, fontName, fontSize, dimensions, alignment, lineBreakMode);
  }
  [[deprecated]] static CCLabelTTF* labelWithString(std::string_view text, Size dimensions,
                                                    TextAlignment alignment, VerticalTextAlignment vAlignment,
                                                    std::string_view fontName, double fontSize) {
    return labelWithString(text, fontName, fontSize, dimensions, alignment, vAlignment);
  }
  [[deprecated]] static CCLabelTTF* labelWithString(std::string_view text, Size dimensions,
                                                    TextAlignment alignment, VerticalTextAlignment vAlignment,
                                                    LineBreakMode lineBreakMode, std::string_view fontName,
                                                    double fontSize) {
    return labelWithString(text, fontName, fontSize, dimensions, alignment, vAlignment, lineBreakMode);
  }
  [[deprecated]] bool initWithString(std::string_view text, Size dimensions, TextAlignment alignment,
                                     std::string_view fontName, double fontSize) {
    return initWithString(text, fontName, fontSize, dimensions, alignment);
  }
  [[deprecated]] bool initWithString(std::string_view text, Size dimensions, TextAlignment alignment,
                                     LineBreakMode lineBreakMode, std::string_view fontName,
                                     double fontSize) {
    return initWithString(text, fontName, fontSize, dimensions, alignment, VerticalTextAlignment::top,
                          lineBreakMode);
  }

private:
  // Comparable because `change()` skips a value equal to the stored one. A new field takes part by
  // itself, as the comparison is defaulted.
  struct Shadow {
    Size offset;
    float opacity = 0;
    float blur = 0;
    bool operator==(const Shadow&) const = default;
  };

  struct Stroke {
    ccColor3B color;
    float size = 0;
    bool operator==(const Stroke&) const = default;
  };

  // Defined in the source file, so it can be used only there.
  template <class Setting>
  void change(Setting& setting, std::type_identity_t<Setting> value, bool updateImage);
  // Also true for an emptied text that still has a texture, whose picture then follows the
  // settings. The setters ask before they store the new value.
  bool hasText() const { return !_string.empty() || texture(); }
  void takeSettings(const CCFontDefinition& definition);
  bool drawText(CCTexture2D& texture) const;

  // In points; `drawText()` scales it to pixels.
  Size _dimensions;
  TextAlignment _hAlignment = TextAlignment::left;
  VerticalTextAlignment _vAlignment = VerticalTextAlignment::top;
  // A name for looking up a font, never a path when it comes from `getFontName()`.
  std::string _fontName;
  double _fontSize = 0;
  LineBreakMode _lineBreakMode = LineBreakMode::wordWrap;
  std::string _string;
  // Empty means none. If either this or `_stroke` is set, drawing goes through a
  // `CCFontDefinition`.
  std::optional<Shadow> _shadow;
  std::optional<Stroke> _stroke;
  ccColor3B _textFillColor;
};

}  // namespace tib
