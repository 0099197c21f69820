/*
 * Turns sprite sheets into named frames and keeps them until they are removed. Each way of adding
 * a sheet ends in addFrames, which picks a reader by the sheet's format number and stores the
 * frames through addSpriteFrame. Two collections have to agree: the frames by name, and the names
 * of the sheets already read, which make a second load a no-op. Removals that may leave a sheet
 * incomplete therefore also forget sheet names, so that it can be read again.
 */
#include "engine/render/sprites/CCSpriteFrameCache.h"

#include <cmath>

#include "engine/render/sprites/ResourceDictionary.h"
#include "platform/base/Log.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PropertyList.h"

namespace tib {
namespace {

// Created on first request. After a purge the next request starts with an empty cache, while a
// caller's own reference keeps the old one alive.
Ref<CCSpriteFrameCache> sharedCache;

/// In pixels.
struct FrameGeometry {
  Rect rect;
  bool rotated = false;
  Point offset;
  Size originalSize;
};

FrameGeometry readFormat0(const Value& frame) {
  // The original size may be stored with a negative sign, so -64 is read as 64.
  return {{frame["x"].asFloat(), frame["y"].asFloat(), frame["width"].asFloat(), frame["height"].asFloat()},
          false,
          {frame["offsetX"].asFloat(), frame["offsetY"].asFloat()},
          {std::fabs(frame["originalWidth"].asInt()), std::fabs(frame["originalHeight"].asInt())}};
}

FrameGeometry readFormat1(const Value& frame) {
  return {rectFromString(frame["frame"].asText()), false, pointFromString(frame["offset"].asText()),
          sizeFromString(frame["sourceSize"].asText())};
}

FrameGeometry readFormat2(const Value& frame) {
  FrameGeometry geometry = readFormat1(frame);
  geometry.rotated = frame["rotated"].asBool();
  return geometry;
}

FrameGeometry readFormat3(const Value& frame) {
  // The rectangle is put together from two entries: the origin of textureRect and the size in
  // spriteSize. A textureRect at (4, 8) with a spriteSize of 48 by 56 gives (4, 8, 48, 56),
  // whatever size textureRect itself states.
  return {
      {rectFromString(frame["textureRect"].asText()).origin, sizeFromString(frame["spriteSize"].asText())},
      frame["textureRotated"].asBool(),
      pointFromString(frame["spriteOffset"].asText()),
      sizeFromString(frame["spriteSourceSize"].asText())};
}

// Indexed by the sheet's format number, so the order matters and a new format goes at the end.
constexpr FrameGeometry (*frameReaders[])(const Value&) = {readFormat0, readFormat1, readFormat2,
                                                           readFormat3};

std::string textureFileOf(std::string_view sheetName, const Value& sheet) {
  const Value& named = sheet["metadata"]["textureFileName"];
  // The name in the sheet is relative to the sheet's own folder. Without one, "ui/menu.plist"
  // leads to "ui/menu.png".
  if (named.kind() == Value::Kind::text) return joinPaths(pathDirectory(sheetName), named.asText());
  return pathWithExtension(pathWithoutExtension(sheetName), "png");
}

}  // namespace

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache() {
  if (!sharedCache) sharedCache = allocate<CCSpriteFrameCache>();
  return sharedCache;
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache() { sharedCache = nullptr; }

std::string CCSpriteFrameCache::description() const {
  return fmt::format("<{} | num of sprite frames =  {}>", classAndAddress(), _spriteFrames.size());
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(std::string_view name) const {
  CCSpriteFrame* frame = findSpriteFrame(name);
  if (!frame) reportMissingResource(name);
  return frame;
}

CCSpriteFrame* CCSpriteFrameCache::findSpriteFrame(std::string_view name) const {
  const auto entry = _spriteFrames.find(name);
  return entry == _spriteFrames.end() ? nullptr : entry->second.get();
}

Value CCSpriteFrameCache::readNewSheet(std::string_view sheet) {
  // The name is recorded before the file is read, so a sheet that could not be read is not tried
  // again either until its name is forgotten. Names are compared exactly as they were passed.
  return _loadedFilenames.emplace(sheet).second ? readResourceDictionary(sheet) : Value();
}

void CCSpriteFrameCache::addSpriteFramesWithFile(std::string_view sheet) {
  const Value content = readNewSheet(sheet);
  addSpriteFramesWithDictionary(content, textureFileOf(sheet, content));
}

void CCSpriteFrameCache::addSpriteFramesWithFile(std::string_view sheet, std::string_view textureFilename) {
  addSpriteFramesWithDictionary(readNewSheet(sheet), textureFilename);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(std::string_view sheet, CCTexture2D* texture) {
  addSpriteFramesWithDictionary(readNewSheet(sheet), texture);
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(const Value& sheet, std::string_view textureFilename) {
  addFrames(sheet, {nullptr, textureFilename});
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(const Value& sheet, CCTexture2D* texture) {
  addFrames(sheet, {texture, {}});
}

// The reference carries either a texture or a file name, and the other part stays empty.
void CCSpriteFrameCache::addFrames(const Value& sheet, TextureReference reference) {
  const int64_t format = sheet["metadata"]["format"].asInteger();
  // The number comes from the file and is used as an index below. With four readers, a format of 4
  // or -1 adds nothing.
  if (format < 0 || format >= std::ssize(frameReaders)) return;
  for (const auto& [name, values] : sheet["frames"].asMap()) {
    const auto [rect, rotated, offset, originalSize] = frameReaders[format](values);
    // Not pooled: a frame that only the cache holds must count as unused at once.
    const auto frame = allocate<CCSpriteFrame>();
    frame->initWithTextureFilename(reference.filename, rect, rotated, offset, originalSize);
    // Has to follow the init, which sets the texture to null.
    frame->setTexture(reference.texture);
    addSpriteFrame(frame, name);
  }
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* frame, std::string_view name) {
  // Replacing an entry releases only the cache's hold on the old frame; sprites that hold it keep
  // it.
  if (frame) _spriteFrames.insert_or_assign(std::string(name), frame);
}

void CCSpriteFrameCache::removeSpriteFrames() {
  _spriteFrames.clear();
  _loadedFilenames.clear();
}

// A frame does not know its sheet, so after the next two removals every sheet may be loaded again.

void CCSpriteFrameCache::removeUnusedSpriteFrames() {
  // The map's own reference is the one that is counted here.
  const auto isUnused = [](const auto& entry) { return entry.second->retainCount() == 1; };
  if (std::erase_if(_spriteFrames, isUnused) > 0) _loadedFilenames.clear();
}

void CCSpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
  _spriteFrames.erase(std::string(name));
  _loadedFilenames.clear();
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheet) {
  // The sheet is read again to learn its frame names, whether or not it was loaded before.
  removeSpriteFramesFromDictionary(readResourceDictionary(sheet));
  _loadedFilenames.erase(std::string(sheet));
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(const Value& sheet) {
  // Goes by name alone, so a frame that another sheet has since put under the same name is removed
  // too.
  for (const auto& entry : sheet["frames"].asMap()) _spriteFrames.erase(entry.first);
}

void CCSpriteFrameCache::removeSpriteFramesFromTexture(CCTexture2D* texture) {
  // For a frame made from a file name, texture() asks the texture cache, so the comparison works
  // for both kinds of frame.
  std::erase_if(_spriteFrames, [texture](const auto& entry) { return entry.second->texture() == texture; });
}

}  // namespace tib
