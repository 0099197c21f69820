/*
 * Turns a tile map document, given as a file or as text, into the records of a `CCTMXMapInfo`. The
 * parser's events drive one reader: opening tags add tilesets, layers and object groups, text is
 * gathered inside base64 data, and the closing data tag decodes it into the current layer. A
 * tileset kept in its own file is read by the same reader in a nested parse. Faults are logged and
 * not returned, so both init methods succeed and the map keeps what was read before the fault.
 */
#include "engine/world/tilemap/CCTMXMapInfo.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/support/Base64.h"
#include "engine/core/support/EngineLog.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/textures/ByteReader.h"
#include "engine/render/textures/Inflate.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Xml.h"

namespace tib {
namespace {

constexpr size_t bytesPerCell = 4;

Size sizeFrom(const Value& attributes, std::string_view width, std::string_view height) {
  return Size(attributes[width].asInt(), attributes[height].asInt());
}

Point offsetFrom(const Value& attributes) { return Point(attributes["x"].asInt(), attributes["y"].asInt()); }

uint32_t wordFrom(const Value& attribute) { return static_cast<uint32_t>(attribute.asInt()); }

/// Fills a map record from a document, and from the tileset files that it names.
class TMXReader : private XmlHandler {
public:
  explicit TMXReader(CCTMXMapInfo& map) : _map(map) {}

  void parseXMLFile(const std::string& name) {
    const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(name);
    std::error_code error;
    // The canonical form makes two spellings of one path equal. Without this check a file that
    // names itself would be parsed without end.
    const std::filesystem::path identity = std::filesystem::canonical(path, error);
    if (std::ranges::find(_openFiles, identity) != _openFiles.end()) {
      return logEngine("Tile map {}: {} includes itself", _map.filename, name);
    }
    const std::optional<std::string> text = readTextFile(path);
    if (!text) return reportMissingResource(name);

    _openFiles.push_back(identity);
    if (!parseXMLString(*text)) reportMissingResource(name);
    // A file is listed only during its own parse, so one tileset file may be named twice in a row
    // but not from within itself.
    _openFiles.pop_back();
  }

  bool parseXMLString(std::string_view text) {
    const std::optional<std::string> fault = parseXml(text, *this);
    if (fault) logEngine("Tile map {}: {}", _map.filename, *fault);
    return !fault;
  }

private:
  void startElement(std::string_view name, const Value& attributes) override {
    if (name == "map") return readMap(attributes);
    if (name == "tileset") return readTileset(attributes);
    if (name == "layer") return readLayer(attributes);
    if (name == "objectgroup") return readObjectGroup(attributes);
    if (name == "data") return beginData(attributes);
    if (!_map.tilesets.empty()) readTilesetPart(*_map.tilesets.back(), name, attributes);
  }

  void endElement(std::string_view name) override {
    if (name == "data") endData();
  }

  void characters(std::string_view text) override {
    if (_storingCharacters) _currentString += text;
  }

  std::string pathOf(const Value& source) const {
    // A map given as text has no file name, so its paths start from `resources` instead.
    return joinPaths(_map.filename.empty() ? _map.resources : pathDirectory(_map.filename), source.asText());
  }

  void readMap(const Value& attributes) {
    // An orientation other than these three leaves the map's value as it was.
    const std::string orientation = attributes["orientation"].asText();
    if (orientation == "orthogonal") _map.orientation = CCTMXOrientationOrtho;
    if (orientation == "isometric") _map.orientation = CCTMXOrientationIso;
    if (orientation == "hexagonal") _map.orientation = CCTMXOrientationHex;
    _map.mapSize = sizeFrom(attributes, "width", "height");
    _map.tileSize = sizeFrom(attributes, "tilewidth", "tileheight");
  }

  void readTileset(const Value& attributes) {
    if (const Value& source = attributes["source"]; !source.isNull()) {
      // The first GID stands in the reference and not in the tileset's file, so it is handed over
      // through this field.
      _currentFirstGID = wordFrom(attributes["firstgid"]);
      parseXMLFile(pathOf(source));
      // Clears a GID that the file did not use, which the next tileset would otherwise take as its
      // own.
      _currentFirstGID = 0;
      return;
    }
    CCTMXTilesetInfo& tileset = *_map.tilesets.emplace_back(allocate<CCTMXTilesetInfo>());
    tileset.name = attributes["name"].asText();
    // The exchange lets only the first tileset of a file take the number. A 0 means that none was
    // handed over.
    tileset.firstGid =
        _currentFirstGID ? std::exchange(_currentFirstGID, 0) : wordFrom(attributes["firstgid"]);
    tileset.spacing = wordFrom(attributes["spacing"]);
    tileset.margin = wordFrom(attributes["margin"]);
    tileset.tileSize = sizeFrom(attributes, "tilewidth", "tileheight");
  }

  void readTilesetPart(CCTMXTilesetInfo& tileset, std::string_view name, const Value& attributes) {
    if (name == "tileoffset") tileset.setTileOffset({attributes["x"].asFloat(), attributes["y"].asFloat()});
    // The key is the GID across the whole map: with a first GID of 101, tile 5 is stored under
    // 106.
    if (name == "tile") _map.tileProperties[tileset.firstGid + wordFrom(attributes["id"])] = ValueMap();
    if (name == "image") tileset.sourceImage = pathOf(attributes["source"]);
  }

  void readLayer(const Value& attributes) {
    const Size size = sizeFrom(attributes, "width", "height");
    // Multiplied as doubles, because 100000 × 100000 would overflow 32 bits. The total is checked
    // before any memory is taken.
    const double cells = size.width * size.height;
    if (size.width < 0 || size.height < 0 || cells > _cellsLeft) {
      // Makes `endData` drop the cells of this layer, which would otherwise land in the one
      // before.
      _layer = nullptr;
      return logEngine("Tile map {}: layer {} has an impossible size", _map.filename,
                       attributes["name"].asText());
    }
    _cellsLeft -= cells;

    _layer = _map.layers.emplace_back(allocate<CCTMXLayerInfo>());
    _layer->name = attributes["name"].asText();
    _layer->layerSize = size;
    // The new cells are 0, so those that the data does not reach stay empty.
    _layer->tiles.resize(static_cast<size_t>(cells));
    _layer->visible = attributes["visible"].asText() != "0";
    const Value& opacity = attributes["opacity"];
    _layer->opacity = opacity.isNull() ? 255 : lowByte(255 * opacity.asFloat());
    _layer->offset = offsetFrom(attributes);
  }

  void readObjectGroup(const Value& attributes) {
    CCTMXObjectGroup& group = *_map.objectGroups.emplace_back(allocate<CCTMXObjectGroup>());
    group.groupName = attributes["name"].asText();
    const Point cells = offsetFrom(attributes);
    // The offset is given in cells, so the map element must have set the tile size by now. Cell
    // offset (2, 3) with tiles of 32 × 32 gives (64, 96).
    group.positionOffset = {cells.x * _map.tileSize.width, cells.y * _map.tileSize.height};
  }

  void beginData(const Value& attributes) {
    const std::string compression = attributes["compression"].asText();
    _isCompressed = compression == "gzip" || compression == "zlib";
    // In any other encoding no text is gathered, so the layer stays empty and `endData` logs the
    // shortfall.
    _storingCharacters = attributes["encoding"].asText() == "base64";
    _currentString.clear();
  }

  void endData() {
    _storingCharacters = false;
    // Taken out before the test for a layer, so that the text of a dropped layer does not linger.
    const std::string text = std::exchange(_currentString, {});
    if (!_layer) return;
    std::vector<uint32_t>& tiles = _layer->tiles;
    // Data that cannot be decoded or inflated becomes an empty buffer and is then handled like
    // data that is too short.
    Bytes bytes = base64Decode(text).value_or(Bytes());
    if (_isCompressed)
      bytes = inflateBufferWithSizeHint(bytes, tiles.size() * bytesPerCell).value_or(Bytes());

    // Surplus bytes are ignored and a partial cell is dropped: 38 bytes for 10 cells fill 9 of
    // them.
    const size_t cells = std::min(tiles.size(), bytes.size() / bytesPerCell);
    ByteReader reader(bytes);
    for (size_t i = 0; i < cells; ++i) tiles[i] = reader.littleEndian<uint32_t>();
    if (cells < tiles.size()) {
      logEngine("Tile map {}: layer {} has base64 data for {} of its {} cells", _map.filename, _layer->name,
                cells, tiles.size());
    }
  }

  CCTMXMapInfo& _map;
  // The files now being parsed, from the outermost to the innermost.
  std::vector<std::filesystem::path> _openFiles;
  /// Gets the next tile data. Null before the first layer, and after one that was left out.
  Ref<CCTMXLayerInfo> _layer;
  // One allowance for all layers of the map together. A refused layer takes nothing from it.
  double _cellsLeft = CCTMXMapInfo::maxCells;
  std::string _currentString;
  bool _storingCharacters = false;
  bool _isCompressed = false;
  /// Passed from a tileset reference to the file that it names.
  uint32_t _currentFirstGID = 0;
};

}  // namespace

CCTMXMapInfo* CCTMXMapInfo::formatWithTMXFile(std::string_view file) {
  return TIB_CREATE(CCTMXMapInfo, initWithTMXFile(file));
}

CCTMXMapInfo* CCTMXMapInfo::formatWithXML(std::string_view text, std::string_view resourcePath) {
  return TIB_CREATE(CCTMXMapInfo, initWithXML(text, resourcePath));
}

bool CCTMXMapInfo::initWithTMXFile(std::string_view file) {
  // Must be set before reading, since `pathOf` and the log messages use it.
  filename = file;
  TMXReader(*this).parseXMLFile(filename);
  return true;
}

bool CCTMXMapInfo::initWithXML(std::string_view text, std::string_view resourcePath) {
  resources = resourcePath;
  TMXReader(*this).parseXMLString(text);
  return true;
}

}  // namespace tib
