/*
 * Builds a text out of sprites cut from a font's atlas, one for each character that has a glyph.
 * `updateLabel()` drives the work: `layOut()` stores the text, hides the old sprites and has
 * `createFontChars()` place the new ones, `wrappedText()` reads their positions to choose line
 * breaks, and `alignLines()` moves the finished lines sideways. `_initialString` keeps the text as
 * it was set, while `_string` holds what is laid out now, so an index into its UTF-16 form is also
 * a sprite's tag. The font measures in pixels and the sprites in points, with
 * `ccContentScaleFactor` between them.
 */
#include "engine/render/labels/CCLabelBMFont.h"

#include <algorithm>
#include <limits>

#include "engine/core/director/CCDirector.h"
#include "engine/render/labels/CCBMFontConfiguration.h"
#include "engine/render/sprites/Quads.h"
#include "engine/render/sprites/SpriteChildren.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Unicode.h"

namespace tib {
namespace {

// Stands in for the previous character when kerning the first glyph of a text.
constexpr char16_t noCharacter = 0xFFFF;

CCTexture2D* textureOf(const CCBMFontConfiguration& font) {
  return CCTextureCache::sharedTextureCache()->addImage(font.atlasName());
}

double leftEdge(const CCSprite& sprite) { return sprite.position().x - sprite.contentSize().width / 2; }

double rightEdge(const CCSprite& sprite) { return sprite.position().x + sprite.contentSize().width / 2; }

void trimBlanks(std::u16string& text) {
  while (!text.empty() && isBlank(text.back())) text.pop_back();
  text.erase(text.begin(), std::ranges::find_if_not(text, isBlank));
}

}  // namespace

CCLabelBMFont* CCLabelBMFont::labelWithString(std::string_view text, std::string_view fntFile, float width,
                                              TextAlignment alignment, Point imageOffset) {
  return TIB_CREATE(CCLabelBMFont, initWithString(text, fntFile, width, alignment, imageOffset));
}

void CCLabelBMFont::purgeCachedData() { purgeFntConfigurations(); }

bool CCLabelBMFont::initWithString(std::string_view text, std::string_view fntFile, float width,
                                   TextAlignment alignment, Point imageOffset) {
  _fntFile = fntFile;
  _configuration = fntFile.empty() ? allocate<CCBMFontConfiguration>() : Ref(loadFntConfiguration(fntFile));
  if (!_configuration) return false;
  const Ref<CCTexture2D> image = fntFile.empty() ? allocate<CCTexture2D>() : Ref(textureOf(*_configuration));
  if (!initWithTexture(image, utf16FromUtf8(text).size())) return false;

  // These fields must be set before `setString()`, whose layout reads them. The anchor comes
  // before the text too: `_string` is still empty then, so `createFontChars()` returns at once.
  _width = width;
  _alignment = alignment;
  _imageOffset = imageOffset;
  _opacityModifyRGB = isPremultiplied(image);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  setAnchorPoint({0.5, 0.5});
  setString(text);
  return true;
}

void CCLabelBMFont::setString(std::string_view text) {
  _initialString = text;
  updateLabel();
}

void CCLabelBMFont::setFntFile(std::string_view fntFile) {
  if (fntFile == _fntFile) return;
  // Font and image are both loaded before any field changes, so a failure leaves the label as it
  // was.
  CCBMFontConfiguration* font = loadFntConfiguration(fntFile);
  CCTexture2D* image = font ? textureOf(*font) : nullptr;
  if (!image) return;
  _fntFile = fntFile;
  _configuration = font;
  setTexture(image);
  // Lays out `_string`, not `_initialString`, so line breaks from earlier wrapping stay.
  layOut(_string);
}

// Wrapping starts again from the text as it was set, so breaks made for the old width vanish. A
// width of 0 or less turns wrapping off.
void CCLabelBMFont::setWidth(float width) {
  _width = width;
  updateLabel();
}

void CCLabelBMFont::setAlignment(TextAlignment alignment) {
  _alignment = alignment;
  updateLabel();
}

void CCLabelBMFont::setAnchorPoint(Point anchor) {
  // An unchanged anchor must not reach `createFontChars()`, which would undo the alignment.
  if (anchor == anchorPoint()) return;
  CCNode::setAnchorPoint(anchor);
  createFontChars();
}

void CCLabelBMFont::updateDisplayedColor(ccColor3B parentColor) {
  WithRGBA::updateDisplayedColor(parentColor);
  // With cascading off, the label has to hand its colour to the characters itself.
  if (isCascadeColorEnabled()) return;
  forEachSpriteChild(*this, [&](CCSprite& sprite) { sprite.updateDisplayedColor(displayedColor()); });
}

void CCLabelBMFont::updateDisplayedOpacity(uint8_t parentOpacity) {
  WithRGBA::updateDisplayedOpacity(parentOpacity);
  if (isCascadeOpacityEnabled()) return;
  forEachSpriteChild(*this, [&](CCSprite& sprite) { sprite.updateDisplayedOpacity(displayedOpacity()); });
}

void CCLabelBMFont::setOpacityModifyRGB(bool modify) {
  _opacityModifyRGB = modify;
  forEachSpriteChild(*this, [modify](CCSprite& sprite) { sprite.setOpacityModifyRGB(modify); });
}

// The order matters: wrapping measures the sprites of the unwrapped layout, and alignment shifts
// lines that still start at the left edge.
void CCLabelBMFont::updateLabel() {
  layOut(_initialString);
  if (_width > 0) layOut(wrappedText());
  if (_alignment != TextAlignment::left) alignLines();
}

int CCLabelBMFont::kerningAmountForFirst(char16_t first, char16_t second) const {
  return _configuration->kerning(first, second);
}

// Takes a copy because callers pass `_string` or `_initialString` itself. Hiding all the sprites
// first is what lets `characterSprite()` tell the characters of this text from leftovers.
void CCLabelBMFont::layOut(std::string text) {
  _string = std::move(text);
  forEachSpriteChild(*this, [](CCSprite& sprite) { sprite.setVisible(false); });
  createFontChars();
}

void CCLabelBMFont::createFontChars() {
  const std::u16string text = utf16FromUtf8(_string);
  // The count below stops before the last unit, so it needs at least one.
  if (text.empty()) return;

  // In pixels. A line feed at the very end adds no line.
  const auto lineHeight = static_cast<double>(_configuration->commonHeight());
  // With a line height of 20, "a\nb\n" counts one line feed and is 40 high. The pen starts at the
  // top and moves down, since y grows upwards.
  const double height = lineHeight * static_cast<double>(1 + std::count(text.begin(), text.end() - 1, u'\n'));
  Point pen(0, height);
  double longest = 0;
  const BMFontDef* last = nullptr;

  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') {
      pen = {0, pen.y - lineHeight};
    } else if (const BMFontDef* glyph = _configuration->glyph(text[i])) {
      // A character without a glyph moves neither the pen nor `last`, so its neighbours are kerned
      // as if they touched.
      pen.x += kerningAmountForFirst(last ? last->charID : noCharacter, text[i]);
      // From the pen to the glyph's centre, where sprites are positioned. Offsets (2, 3) and a
      // size of 10 by 12 give (7, 9); with the pen at (0, 40) the centre is (7, 31) in pixels, or
      // (3.5, 15.5) in points at scale 2.
      const Point inset = Point(glyph->xOffset, glyph->yOffset) + glyph->rect.size.centre();
      if (CCSprite* sprite = showCharacter(i, glyph->rect / ccContentScaleFactor)) {
        sprite->setPosition(Point(pen.x + inset.x, pen.y - inset.y) / ccContentScaleFactor);
      }
      pen.x += glyph->xAdvance;
      longest = std::max(longest, pen.x);
      last = glyph;
    }
  }

  // A last glyph 12 wide that advances the pen by only 10 adds 2, so that it fits inside the
  // content size.
  const double overhang = last ? std::max(0.0, last->rect.size.width - last->xAdvance) : 0;
  setContentSize(Size(longest + overhang, height) / ccContentScaleFactor);
}

// Reuses the sprite tagged with this index or adds one. Children with such tags must be sprites,
// as the cast is unchecked.
CCSprite* CCLabelBMFont::showCharacter(size_t index, Rect rect) {
  rect.origin += _imageOffset;
  const auto tag = static_cast<int64_t>(index);
  auto* sprite = static_cast<CCSprite*>(getChildByTag(tag));
  if (!sprite) {
    sprite = CCSprite::spriteWithTexture(texture(), rect);
    addChild(sprite, tag, tag);
    // A sprite without a parent was not taken in by `addChild()`, so there is nothing to position.
    if (!sprite->parent()) return nullptr;
    // Earlier changes to the label reached only the sprites that existed then, so a new one has to
    // catch up.
    sprite->setOpacityModifyRGB(_opacityModifyRGB);
    sprite->updateDisplayedColor(displayedColor());
    sprite->updateDisplayedOpacity(displayedOpacity());
  }
  sprite->setVisible(true);
  sprite->setTextureRect(rect);
  return sprite;
}

/// Null for a line break and for a character that the font lacks.
CCSprite* CCLabelBMFont::characterSprite(size_t index) const {
  auto* sprite = static_cast<CCSprite*>(getChildByTag(static_cast<int64_t>(index)));
  return sprite && sprite->visible() ? sprite : nullptr;
}

/// Measures the unwrapped layout. A word that is wider than a whole line overflows it.
std::string CCLabelBMFont::wrappedText() const {
  // Must be the text that was laid out last, because `i` serves as the sprite's tag as well.
  const std::u16string text = utf16FromUtf8(_string);
  std::u16string result, word;
  // Infinity marks a word or line in which no visible character has been met yet.
  constexpr double notBegun = std::numeric_limits<double>::infinity();
  double wordStart = notBegun, lineStart = notBegun;
  const auto finishWord = [&](char16_t separator) {
    result += std::exchange(word, {}) + separator;
    wordStart = notBegun;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const CCSprite* sprite = characterSprite(i);
    if (sprite && wordStart == notBegun) wordStart = leftEdge(*sprite);
    if (lineStart == notBegun) lineStart = wordStart;
    if (isNewline(text[i])) {
      finishWord(text[i]);
      lineStart = notBegun;
    } else if (isBlank(text[i])) {
      finishWord(text[i]);
    } else {
      word += text[i];
      // The first word of a line is never moved down, or it would leave an empty line behind. At
      // width 100, with "aa" from 0 to 30, "bb" from 40 to 70 and "cc" from 80 to 110, the second
      // "c" ends at 110 and the result becomes "aa bb\ncc".
      if (!sprite || wordStart == lineStart || rightEdge(*sprite) - lineStart <= _width) continue;
      // `result` ends before the current word, which is still in `word`, so the break lands in
      // front of the whole word.
      trimBlanks(result);
      result += u'\n';
      // Later positions still come from the unwrapped layout, so they are measured from where this
      // word began there.
      lineStart = wordStart;
    }
  }
  return utf8FromUtf16(result + word);
}

// Shifts are added to the present positions, so this may run only once after each layout.
void CCLabelBMFont::alignLines() {
  const std::u16string text = utf16FromUtf8(_string);
  size_t first = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    // The end of the text closes the last line just as a line break closes the others. `first`
    // moves past the break while `alignLine()` gets its old value.
    if (i == text.size() || isNewline(text[i])) alignLine(std::exchange(first, i + 1), i);
  }
}

void CCLabelBMFont::alignLine(size_t first, size_t end) {
  while (end > first && !characterSprite(end - 1)) --end;
  if (end == first) return;

  // The line starts at 0, so its right edge is its width. In a content width of 100, an edge at
  // 61.7 counts as 61: centring shifts by 50 - 30 = 20, the other case by 100 - 61 = 39.
  const int lineWidth = truncated(rightEdge(*characterSprite(end - 1)));
  const double width = contentSize().width;
  const auto shift =
      static_cast<float>(_alignment == TextAlignment::center ? width / 2 - lineWidth / 2 : width - lineWidth);
  for (size_t i = first; i < end; ++i) {
    if (CCSprite* sprite = characterSprite(i)) sprite->setPosition(sprite->position() + Point(shift, 0));
  }
}

}  // namespace tib
