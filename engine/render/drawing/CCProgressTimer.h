#pragma once

#include <vector>

#include "engine/core/nodes/CCNodeRGBA.h"

namespace tib {

class CCSprite;

enum class ProgressType : int32_t { radial, bar };

/// Shows a part of a sprite's picture that grows with a percentage: a wedge swept from twelve o'clock, or a
/// rectangle. Only a new percentage or type builds the shape, and until then nothing is drawn. Its "alpha
/// points" run from (0, 0) at the picture's bottom left to (1, 1).
class CCProgressTimer : public CCNodeRGBA {
public:
  static CCProgressTimer* node() { return create<CCProgressTimer>(); }
  static CCProgressTimer* progressWithSprite(CCSprite* sprite);
  bool init() override { return initWithSprite(nullptr); }
  bool initWithSprite(CCSprite* sprite);

  void draw() override;
  void setValueForKey(float value, std::string_view key) override;

  /// 0 to 100.
  float percentage() const { return _percentage; }
  void setPercentage(float percentage);
  CCSprite* sprite() const;
  void setSprite(CCSprite* sprite);
  ProgressType type() const { return _type; }
  void setType(ProgressType type);
  /// A wedge then sweeps anticlockwise, and a bar shows what lies to its left and right.
  bool reverseDirection() const { return _reverseDirection; }
  void setReverseDirection(bool reverse);
  /// The alpha point from which the shape grows.
  Point midpoint() const { return _midpoint; }
  void setMidpoint(Point midpoint);
  /// How much of each axis of a bar depends on the percentage, from 0 to 1.
  Point barChangeRate() const { return _barChangeRate; }
  void setBarChangeRate(Point rate) { _barChangeRate = rate; }

  // These are the sprite's.

  ccColor3B color() const override;
  void setColor(ccColor3B color) override;
  uint8_t opacity() const override;
  void setOpacity(uint8_t opacity) override;

  const std::vector<ccV2F_C4B_T2F>& vertexData() const { return _vertexData; }
  int vertexDataCount() const { return static_cast<int>(_vertexData.size()); }
  ccTex2F textureCoordFromAlphaPoint(Point alpha) const;
  ccVertex2F vertexFromAlphaPoint(Point alpha) const;
  /// The corners, from 0 to 3 in the order in which the wedge passes them.
  Point boundaryTexCoord(int index) const;

private:
  /// Where the wedge's moving edge leaves the picture.
  struct Sweep {
    Point hit;
    int cornersPassed = 0;
  };

  void updateProgress();
  void updateRadial();
  void updateBar();
  void updateColor();
  Sweep sweep() const;
  void setVertices(size_t first, std::initializer_list<Point> alphas);

  ProgressType _type = ProgressType::radial;
  float _percentage = 0;
  Ref<CCSprite> _sprite;
  std::vector<ccV2F_C4B_T2F> _vertexData;
  Point _midpoint{0.5, 0.5};
  Point _barChangeRate{1, 1};
  bool _reverseDirection = false;
};

}  // namespace tib
