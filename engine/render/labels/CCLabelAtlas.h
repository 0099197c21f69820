#pragma once

#include "engine/render/labels/CCAtlasNode.h"
#include "engine/render/labels/CCLabelProtocol.h"

namespace tib {

/// A text in a fixed-width font whose characters are consecutive tiles of an image, one for each byte.
class CCLabelAtlas : public CCAtlasNode, public CCLabelProtocol {
public:
  /// `startCharMap` is the character of the first tile.
  static CCLabelAtlas* labelWithString(std::string_view text, std::string_view charMapFile, size_t itemWidth,
                                       size_t itemHeight, size_t startCharMap);
  /// `fntFile` is a property list that gives the image, the tile size and the first character.
  static CCLabelAtlas* labelWithString(std::string_view text, std::string_view fntFile);

  bool initWithString(std::string_view text, std::string_view fntFile);
  bool initWithString(std::string_view text, std::string_view charMapFile, size_t itemWidth,
                      size_t itemHeight, size_t startCharMap);
  bool initWithString(std::string_view text, CCTexture2D* texture, size_t itemWidth, size_t itemHeight,
                      size_t startCharMap);

  const std::string& string() const override { return _string; }
  void setString(std::string_view text) override;
  void updateAtlasValues() override;

private:
  std::string _string;
  size_t _mapStartChar = 0;
};

}  // namespace tib
