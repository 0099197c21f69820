/*
 * Holds the font, layout, colour, shadow and stroke of a text as plain values. Nothing is checked
 * or drawn here: setters store what they are given, and whoever receives the object reads it back
 * through the getters. Shadow and stroke each have a switch that is independent of their other
 * values.
 */
#pragma once

#include <string>

#include "engine/core/support/Types.h"
#include "platform/base/Ref.h"
#include "platform/media/TextStyle.h"

namespace tib {

/// All the settings of a text, to be handed to a label or a texture in one piece.
class CCFontDefinition : public Object {
public:
  bool init() { return true; }
  // Sets the name and the size and leaves the other settings at their defaults.
  bool initWithFontName(std::string name, int size) {
    _fontName = std::move(name);
    _fontSize = size;
    return true;
  }

  const std::string& fontName() const { return _fontName; }
  void setFontName(std::string name) { _fontName = std::move(name); }
  int fontSize() const { return _fontSize; }
  void setFontSize(int size) { _fontSize = size; }
  TextAlignment alignment() const { return _alignment; }
  void setAlignment(TextAlignment alignment) { _alignment = alignment; }
  VerticalTextAlignment vertAlignment() const { return _vertAlignment; }
  void setVertAlignment(VerticalTextAlignment alignment) { _vertAlignment = alignment; }
  LineBreakMode lineBreakMode() const { return _lineBreakMode; }
  void setLineBreakMode(LineBreakMode mode) { _lineBreakMode = mode; }
  /// (0, 0) takes the size of the text.
  Size dimensions() const { return _dimensions; }
  void setDimensions(Size dimensions) { _dimensions = dimensions; }
  ccColor3B fontFillColor() const { return _fontFillColor; }
  void setFontFillColor(ccColor3B color) { _fontFillColor = color; }

  bool shadowEnabled() const { return _shadow.m_shadowEnabled; }
  // Switching the shadow off keeps its offset and blur for the next time. Setting those does not
  // switch it on, so a visible shadow needs both calls. The stroke below works the same way.
  void enableShadow(bool enabled) { _shadow.m_shadowEnabled = enabled; }
  Size shadowOffset() const { return _shadow.m_shadowOffset; }
  void setShadowOffset(Size offset) { _shadow.m_shadowOffset = offset; }
  double shadowBlur() const { return _shadow.m_shadowBlur; }
  // Stored in single precision, so 0.1 does not come back as exactly the same double.
  void setShadowBlur(double blur) { _shadow.m_shadowBlur = static_cast<float>(blur); }

  bool strokeEnabled() const { return _stroke.m_strokeEnabled; }
  void enableStroke(bool enabled) { _stroke.m_strokeEnabled = enabled; }
  ccColor3B strokeColor() const { return _stroke.m_strokeColor; }
  void setStrokeColor(ccColor3B color) { _stroke.m_strokeColor = color; }
  double strokeSize() const { return _stroke.m_strokeSize; }
  void setStrokeSize(double size) { _stroke.m_strokeSize = static_cast<float>(size); }

private:
  struct ccFontShadow {
    bool m_shadowEnabled = false;
    Size m_shadowOffset;
    float m_shadowBlur = 0;
  };

  struct ccFontStroke {
    bool m_strokeEnabled = false;
    ccColor3B m_strokeColor;
    float m_strokeSize = 0;
  };

  // Until they are set, the name is empty and the size 0, so a definition made with plain init()
  // still needs both.
  std::string _fontName;
  int _fontSize = 0;
  TextAlignment _alignment = TextAlignment::left;
  VerticalTextAlignment _vertAlignment = VerticalTextAlignment::top;
  LineBreakMode _lineBreakMode = LineBreakMode::wordWrap;
  Size _dimensions;
  ccColor3B _fontFillColor;
  ccFontShadow _shadow;
  ccFontStroke _stroke;
};

}  // namespace tib
