#pragma once

#include <vector>

#include "engine/core/nodes/CCLayer.h"
#include "game/level/state/ObjectList.h"

namespace tib {

/// What a surface takes from the device and the level.
struct WaterSetting {
  float tileSize = 27;
  int performance = 0;
  bool dusk = false;
  bool isRetina = false;  ///< Splashes push harder.
  Size window;            ///< Bubbles and surface points that it would not show are hidden.

  /// Of the running game. Asks the director for high resolution, as the level does.
  static WaterSetting current();
};

/// The rippling surface of one body of water: a row of columns whose heights spread and die away. Its
/// origin is the top edge of the first water cell.
class gameWater : public CCLayer {
public:
  /// Null when the bounds are too narrow to hold a wave.
  static gameWater* createWavesWithBounds(Rect bounds) {
    return createWavesWithBounds(bounds, WaterSetting::current());
  }
  static gameWater* createWavesWithBounds(Rect bounds, const WaterSetting& setting) {
    return TIB_CREATE(gameWater, initWithBounds(bounds, 0.985f, 0.7f, setting));
  }
  bool initWithBounds(Rect bounds, float damping, float diffusion, const WaterSetting& setting);

  /// Its length.
  float weite() const { return static_cast<float>(_bounds.size.width); }
  /// The columns' heights above the rest line.
  const std::vector<float>& h2() const { return _h2; }
  /// The distance between columns.
  float dx() const { return static_cast<float>(_bounds.size.width / (_count - 1)); }

  void setDark(bool isDark) { dark = isDark; }
  /// Despite the name, takes the map's position.
  void getPlayerPos(Point mapPosition) { playerPos = mapPosition; }
  /// A positive force lifts the surface.
  void makeSplashAt(float x, double force);

  void update(double) override;
  void draw() override;

private:
  int columnsFor(double width) const;
  void addBubbles();
  void addSurfacePoints();
  void vertlet();
  void diffuse();
  void moveSurfacePoints();
  void moveBubble(CCSprite& bubble);
  bool isOnScreen(const CCSprite& sprite) const;

  Rect _bounds;
  float _diffusion = 0;
  float _damping = 0;
  int _count = 0;
  std::vector<float> _h1;
  std::vector<float> _h2;
  bool isRetina = false;
  bool duskvaleEnabled = false;
  bool dark = false;
  float tileSize = 0;
  float tileFactor = 0;
  int performance = 0;
  Size _window;
  Point playerPos;
  ObjectList<> bubbleArray;
  ObjectList<> WaterPointArray;
};

}  // namespace tib
