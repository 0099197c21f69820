/*
 * Draws a text into a texture and shows that texture as the sprite's picture. The setters for
 * single values go through `change()`, which stores the value and, if asked, calls
 * `updateTexture()`; that has `drawText()` fill a new texture and puts it on the sprite only if
 * the drawing worked. With a shadow or a stroke the settings travel in a `CCFontDefinition`,
 * otherwise they go straight to the texture. Lengths are kept in points and scaled up on the way.
 * The initialisers write the fields directly and set the text last, so that one drawing covers
 * everything.
 */
#include "engine/render/labels/CCLabelTTF.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/textures/CCFontDefinition.h"
#include "engine/render/textures/CCTexture2D.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"
#include "platform/media/Font.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

/// A font definition does not say.
constexpr float definedShadowOpacity = 0.5f;

// Only a scale factor of exactly 2 counts as high; any other gives the plain type for the device.
ccResolutionType presentResolution() {
  const bool high = ccContentScaleFactor == 2;
  if (Device::current().isTablet()) return high ? kCCResolutioniPadHD : kCCResolutioniPad;
  return high ? kCCResolutioniPhoneHD : kCCResolutioniPhone;
}

}  // namespace

CCLabelTTF* CCLabelTTF::labelWithString(std::string_view text, std::string_view fontName, double fontSize,
                                        Size dimensions, TextAlignment hAlignment,
                                        VerticalTextAlignment vAlignment, LineBreakMode lineBreakMode) {
  return TIB_CREATE(CCLabelTTF, initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment,
                                               lineBreakMode));
}

CCLabelTTF* CCLabelTTF::labelWithString(std::string_view text, std::string_view fontName, double fontSize,
                                        Size dimensions, TextAlignment hAlignment,
                                        LineBreakMode lineBreakMode) {
  return labelWithString(text, fontName, fontSize, dimensions, hAlignment, VerticalTextAlignment::top,
                         lineBreakMode);
}

CCLabelTTF* CCLabelTTF::labelWithString(std::string_view text, const CCFontDefinition* definition) {
  return TIB_CREATE(CCLabelTTF, initWithString(text, definition));
}

bool CCLabelTTF::initWithString(std::string_view text, std::string_view fontName, double fontSize,
                                Size dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment,
                                LineBreakMode lineBreakMode) {
  if (!CCSprite::init()) return false;
  // Plain assignments, since a setter could draw the text once for each setting. `setString()`
  // then draws, but only if the text differs from the present one.
  _dimensions = dimensions;
  _hAlignment = hAlignment;
  _vAlignment = vAlignment;
  _fontName = getFontName(fontName);
  _fontSize = fontSize;
  _lineBreakMode = lineBreakMode;
  setString(text);
  return true;
}

bool CCLabelTTF::initWithString(std::string_view text, const CCFontDefinition* definition) {
  // A null definition fails before the sprite is initialised.
  if (!definition || !CCSprite::init()) return false;
  takeSettings(*definition);
  setString(text);
  return true;
}

std::string CCLabelTTF::description() const {
  return fmt::format("<{} | FontSize = {:.1f}>", classAndAddress(), _fontSize);
}

void CCLabelTTF::setValueForKey(float value, std::string_view key) {
  // Makes the font size settable by name; other keys go on to the sprite.
  if (key == "fontSize") return setFontSize(value);
  CCSprite::setValueForKey(value, key);
}

// An equal value does nothing, even with `updateImage` set. So after a change stored with
// `updateImage` false, repeating it with true draws nothing; `updateTexture()` does.
// `type_identity_t` leaves the type to be deduced from the field alone, which lets a float convert
// to the double `_fontSize` and `std::nullopt` to an empty shadow or stroke.
template <class Setting>
void CCLabelTTF::change(Setting& setting, std::type_identity_t<Setting> value, bool updateImage) {
  if (setting == value) return;
  setting = std::move(value);
  if (updateImage) updateTexture();
}

// Asks for a drawing without `hasText()`, because a text that becomes empty has to replace the old
// picture too.
void CCLabelTTF::setString(std::string_view text) { change(_string, std::string(text), true); }

std::string CCLabelTTF::getFontName(std::string_view name) {
  // The test ignores case. "fonts/Title.TTF" is registered by its full path and answers "Title",
  // which comes from the file's name and not from the font data, so the two have to agree.
  if (!endsWithIgnoringCase(name, ".ttf")) return std::string(name);
  Font::registerFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(name));
  return pathWithoutExtension(lastPathComponent(name));
}

// The stored name is compared after conversion, so naming the same ".ttf" file again draws
// nothing.
void CCLabelTTF::setFontName(std::string_view name) { change(_fontName, getFontName(name), hasText()); }

void CCLabelTTF::setFontSize(float size) { change(_fontSize, size, hasText()); }

void CCLabelTTF::setDimensions(Size dimensions) { change(_dimensions, dimensions, hasText()); }

void CCLabelTTF::setHorizontalAlignment(TextAlignment alignment) {
  change(_hAlignment, alignment, hasText());
}

void CCLabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
  change(_vAlignment, alignment, hasText());
}

void CCLabelTTF::enableShadowWithOffset(Size offset, float opacity, float blur, bool updateImage) {
  change(_shadow, Shadow{offset, opacity, blur}, updateImage);
}

void CCLabelTTF::disableShadowAndUpdateImage(bool updateImage) { change(_shadow, std::nullopt, updateImage); }

void CCLabelTTF::enableStrokeWithColor(ccColor3B color, float size, bool updateImage) {
  change(_stroke, Stroke{color, size}, updateImage);
}

void CCLabelTTF::disableStrokeAndUpdateImage(bool updateImage) { change(_stroke, std::nullopt, updateImage); }

void CCLabelTTF::setFontFillColor(ccColor3B color, bool updateImage) {
  change(_textFillColor, color, updateImage);
}

CCFontDefinition* CCLabelTTF::prepareFontDefinitionAndAdjustForResolution(bool adjust) const {
  const double scale = adjust ? ccContentScaleFactor : 1;
  // The size becomes a whole number after scaling: 12.7 gives 25 at scale 2, but 12 when unscaled.
  auto* definition = TIB_CREATE(CCFontDefinition, initWithFontName(_fontName, truncated(_fontSize * scale)));
  definition->setLineBreakMode(_lineBreakMode);
  definition->setAlignment(_hAlignment);
  definition->setVertAlignment(_vAlignment);
  definition->setFontFillColor(_textFillColor);
  if (_stroke) {
    definition->enableStroke(true);
    definition->setStrokeColor(_stroke->color);
    definition->setStrokeSize(_stroke->size * scale);
  }
  if (_shadow) {
    definition->enableShadow(true);
    definition->setShadowBlur(_shadow->blur);
    definition->setShadowOffset(_shadow->offset * scale);
  }
  return definition;
}

// Draws once for all the settings, and does so even if none of them changed. Null is ignored.
void CCLabelTTF::setFontDefinition(const CCFontDefinition* definition) {
  if (!definition) return;
  takeSettings(*definition);
  updateTexture();
}

// Only stores; the callers draw afterwards.
void CCLabelTTF::takeSettings(const CCFontDefinition& definition) {
  _dimensions = definition.dimensions();
  _hAlignment = definition.alignment();
  _vAlignment = definition.vertAlignment();
  // Taken as it stands, without `getFontName()`, so no file is registered here.
  _fontName = definition.fontName();
  _fontSize = definition.fontSize();
  _lineBreakMode = definition.lineBreakMode();
  _textFillColor = definition.fontFillColor();
  // Cleared first, so that a definition without a shadow switches off an earlier one. The stroke
  // is treated the same way.
  _shadow.reset();
  if (definition.shadowEnabled()) {
    _shadow = {definition.shadowOffset(), definedShadowOpacity, static_cast<float>(definition.shadowBlur())};
  }
  _stroke.reset();
  if (definition.strokeEnabled()) {
    _stroke = {definition.strokeColor(), static_cast<float>(definition.strokeSize())};
  }
}

bool CCLabelTTF::updateTexture() {
  // A new texture, so that a failed drawing leaves the sprite's present one untouched.
  const auto picture = allocate<CCTexture2D>();
  if (!drawText(*picture)) {
    // Size 1 only probes whether the font exists. Failures with a font that can be found are not
    // reported as a missing resource.
    if (!Font::named(_fontName, 1)) reportMissingResource(_fontName);
    return false;
  }
  picture->setResolutionType(presentResolution());
  setTexture(picture);
  // The rectangle covers the whole new picture. Without this the sprite would go on showing a part
  // with the old text's size.
  setTextureRect({{}, picture->contentSize()});
  return true;
}

// Chooses among three ways to draw: by definition, as plain text, or as plain text in a box. The
// last two differ in that alignment and line breaking are passed on only with a box.
bool CCLabelTTF::drawText(CCTexture2D& texture) const {
  if (_shadow || _stroke)
    return texture.initWithString(_string, prepareFontDefinitionAndAdjustForResolution(true));

  const double size = _fontSize * ccContentScaleFactor;
  // One side of 0 is enough to drop the box: {100, 0} is no box, while {100, 40} becomes {200, 80}
  // pixels at scale 2.
  if (_dimensions.width == 0 || _dimensions.height == 0)
    return texture.initWithString(_string, _fontName, size);
  return texture.initWithString(_string, _fontName, size, _dimensions * ccContentScaleFactor, _hAlignment,
                                _vAlignment, _lineBreakMode);
}

}  // namespace tib
