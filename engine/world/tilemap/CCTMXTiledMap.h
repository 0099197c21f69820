#pragma once

#include <string_view>

#include "engine/world/tilemap/CCTMXLayer.h"

namespace tib {

/// Shows a TMX map. Its children are the file's visible layers, with tag and z order 0, 1, 2 and so on.
class CCTMXTiledMap : public CCNode {
public:
  /// A file that does not load is reported as a missing resource, and gives a map without layers.
  static CCTMXTiledMap* tiledMapWithTMXFile(std::string_view file);
  static CCTMXTiledMap* tiledMapWithXML(std::string_view text, std::string_view resourcePath);
  bool initWithTMXFile(std::string_view file);
  bool initWithXML(std::string_view text, std::string_view resourcePath);

  /// The first of that name. All four answer null when there is none.
  CCTMXLayer* layerNamed(std::string_view name) const;
  CCTMXObjectGroup* objectGroupNamed(std::string_view name) const;
  const Value& propertyNamed(std::string_view name) const { return _properties[name]; }
  const Value* propertiesForGID(uint32_t gid) const;

  /// In cells.
  Size mapSize() const { return _mapSize; }
  void setMapSize(Size size) { _mapSize = size; }
  /// In pixels.
  Size tileSize() const { return _tileSize; }
  CCTMXOrientation mapOrientation() const { return _mapOrientation; }
  const std::vector<Ref<CCTMXObjectGroup>>& objectGroups() const { return _objectGroups; }
  void setObjectGroups(std::vector<Ref<CCTMXObjectGroup>> groups) { _objectGroups = std::move(groups); }
  const Value& properties() const { return _properties; }
  void setProperties(ValueMap properties) { _properties = std::move(properties); }

private:
  bool buildWithMapInfo(const CCTMXMapInfo& info);

  Size _mapSize;
  Size _tileSize;
  CCTMXOrientation _mapOrientation = CCTMXOrientationOrtho;
  std::vector<Ref<CCTMXObjectGroup>> _objectGroups;
  Value _properties;
  std::map<uint32_t, Value> _tileProperties;
};

}  // namespace tib
