#pragma once

namespace tib {

/// What a tile layer asks of the game while it is being built. Without a host every answer is no or 0.
class TileMapHost {
public:
  virtual ~TileMapHost() = default;

  static TileMapHost& current();
  /// Not owned. Null takes the host away.
  static void install(TileMapHost* host);

  /// A level is running.
  virtual bool inGame() const { return false; }
  /// Each map that loads is the next part of one long level.
  virtual bool mergeTileMaps() const { return false; }
  /// The sibling edition, which darkens the layers behind the hero.
  virtual bool duskvaleEnabled() const { return false; }

  /// How many cells (not columns) a layer has from the parts joined so far. The running level keeps the
  /// count.
  virtual int getMapSizeTiles() const { return 0; }
  virtual void setMapSizeTiles(int /*cells*/) {}
};

}  // namespace tib
