#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/sprites/CCSpriteFrame.h"

namespace tib {

class Value;

/// Reads sprite sheets and hands out their frames by name. The frame loaded last under a name wins.
class CCSpriteFrameCache : public Object {
public:
  static CCSpriteFrameCache* sharedSpriteFrameCache();
  static void purgeSharedSpriteFrameCache();

  bool init() { return true; }
  std::string description() const override;

  /// Null, and reported as a missing resource, when there is none.
  CCSpriteFrame* spriteFrameByName(std::string_view name) const;
  /// The same without the report, for a frame that need not exist.
  CCSpriteFrame* findSpriteFrame(std::string_view name) const;

  /// A sheet is read once, until it is removed. Unless a texture is given, it is the one that the sheet
  /// names, or else the PNG beside it.
  void addSpriteFramesWithFile(std::string_view sheet);
  void addSpriteFramesWithFile(std::string_view sheet, std::string_view textureFilename);
  void addSpriteFramesWithFile(std::string_view sheet, CCTexture2D* texture);
  void addSpriteFramesWithDictionary(const Value& sheet, std::string_view textureFilename);
  void addSpriteFramesWithDictionary(const Value& sheet, CCTexture2D* texture);
  void addSpriteFrame(CCSpriteFrame* frame, std::string_view name);

  void removeSpriteFrames();
  /// Removes those that nobody else holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrameByName(std::string_view name);
  void removeSpriteFramesFromFile(std::string_view sheet);
  void removeSpriteFramesFromDictionary(const Value& sheet);
  void removeSpriteFramesFromTexture(CCTexture2D* texture);

  // Old names.

  [[deprecated]] void addSpriteFramesWithFileTextureFile(std::string_view sheet,
                                                         std::string_view textureFile) {
    addSpriteFramesWithFile(sheet, textureFile);
  }
  /// Adds nothing.
  [[deprecated]] void addSpriteFramesWithDictionaryTextureFile(const Value&, std::string_view) {}

private:
  struct TextureReference {
    CCTexture2D* texture = nullptr;
    std::string_view filename;
  };

  void addFrames(const Value& sheet, TextureReference reference);
  /// Null when the sheet has been loaded before.
  Value readNewSheet(std::string_view sheet);

  std::map<std::string, Ref<CCSpriteFrame>, std::less<>> _spriteFrames;
  std::set<std::string, std::less<>> _loadedFilenames;
};

}  // namespace tib
