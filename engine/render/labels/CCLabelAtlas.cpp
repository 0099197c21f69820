/*
 * Turns a text into a single row of quads, one for each byte, which the base class draws. The
 * initialisers lead into one another, from property list to image file to texture, and the last
 * one does the work. It sets the first character before the text, because updateAtlasValues
 * computes tile numbers from it. After that, setString keeps quads, content size and draw count in
 * step.
 */
#include "engine/render/labels/CCLabelAtlas.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/sprites/ResourceDictionary.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/storage/Paths.h"

namespace tib {

CCLabelAtlas* CCLabelAtlas::labelWithString(std::string_view text, std::string_view charMapFile,
                                            size_t itemWidth, size_t itemHeight, size_t startCharMap) {
  return TIB_CREATE(CCLabelAtlas, initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap));
}

CCLabelAtlas* CCLabelAtlas::labelWithString(std::string_view text, std::string_view fntFile) {
  return TIB_CREATE(CCLabelAtlas, initWithString(text, fntFile));
}

bool CCLabelAtlas::initWithString(std::string_view text, std::string_view fntFile) {
  const Value font = readResourceDictionary(fntFile);
  if (font.isNull()) return false;
  const auto points = [&](std::string_view key) {
    // The list gives sizes in pixels and the node wants points: 32 at a content scale of 2 becomes
    // 16, and fractions are cut off.
    return truncated<size_t>(font[key].asReal() / ccContentScaleFactor);
  };
  return initWithString(text, joinPaths(pathDirectory(fntFile), font["textureFilename"].asText()),
                        points("itemWidth"), points("itemHeight"),
                        static_cast<size_t>(font["firstChar"].asInteger()));
}

bool CCLabelAtlas::initWithString(std::string_view text, std::string_view charMapFile, size_t itemWidth,
                                  size_t itemHeight, size_t startCharMap) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(charMapFile);
  return initWithString(text, texture, itemWidth, itemHeight, startCharMap);
}

bool CCLabelAtlas::initWithString(std::string_view text, CCTexture2D* texture, size_t itemWidth,
                                  size_t itemHeight, size_t startCharMap) {
  // Gives the atlas room for the whole first text, so setString need not enlarge it at once.
  if (!initWithTexture(texture, itemWidth, itemHeight, text.size())) return false;
  _mapStartChar = startCharMap;
  setString(text);
  return true;
}

void CCLabelAtlas::setString(std::string_view text) {
  // An unchanged text costs nothing. An empty first text also ends here, as _string starts out
  // empty.
  if (text == _string) return;
  _string = text;
  const size_t length = _string.size();
  // Room must be made before the quads are written. The atlas is not shrunk for a shorter text;
  // the draw count below hides the quads left over.
  if (length > textureAtlas()->capacity()) textureAtlas()->resizeCapacity(length);
  updateAtlasValues();
  // In points: 5 characters of 16x24 make 80x24.
  setContentSize({static_cast<double>(length * itemWidth()), static_cast<double>(itemHeight())});
  setQuadsToDraw(length);
}

void CCLabelAtlas::updateAtlasValues() {
  for (size_t i = 0; i < _string.size(); ++i) {
    // The byte is read as unsigned, so codes above 127 do not turn negative. With 48 as the first
    // character, '5' (53) gives tile 5; a byte below the first wraps round, 47 becoming tile 255.
    const auto tile = static_cast<uint8_t>(static_cast<uint8_t>(_string[i]) - _mapStartChar);
    // The quads are written in order, and the first one that the atlas refuses ends the update.
    if (!textureAtlas()->updateQuad(quadForTile(tile, i, 0), i)) return;
  }
}

}  // namespace tib
