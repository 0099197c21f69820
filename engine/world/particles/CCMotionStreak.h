#pragma once

#include <span>
#include <vector>

#include "engine/core/nodes/CCNodeRGBA.h"
#include "engine/render/sprites/CCTextureProtocol.h"

namespace tib {

/// A fading ribbon behind a moving head. `setPosition` moves the head; the node stays at its parent's origin.
class CCMotionStreak : public CCNodeRGBA, public CCTextureProtocol {
public:
  /// As `minSeg`: a fifth of the width.
  static constexpr float automaticSegment = -1;

  /// A point lasts `fade` seconds, which must be above 0, and lies at least `minSeg` from the one before.
  static CCMotionStreak* streakWithFade(float fade, float minSeg, float width, ccColor3B color,
                                        std::string_view textureFilename);
  static CCMotionStreak* streakWithFade(float fade, float minSeg, float width, ccColor3B color,
                                        CCTexture2D* texture);
  bool initWithFade(float fade, float minSeg, float width, ccColor3B color, std::string_view textureFilename);
  bool initWithFade(float fade, float minSeg, float width, ccColor3B color, CCTexture2D* texture);

  void setPosition(Point head) override;
  void update(double delta) override;
  void draw() override;
  void reset() { _nuPoints = 0; }

  /// Colours the points that exist too.
  void tintWithColor(ccColor3B color);
  /// Only the fading makes the ribbon transparent.
  uint8_t opacity() const override { return 0; }
  void setOpacity(uint8_t) override {}

  CCTexture2D* texture() const override;
  void setTexture(CCTexture2D* texture) override;
  ccBlendFunc blendFunc() const override { return _blendFunc; }
  void setBlendFunc(ccBlendFunc blend) override { _blendFunc = blend; }
  /// Widens only the newest point, where otherwise every frame smooths the whole ribbon.
  bool isFastMode() const { return _fastMode; }
  void setFastMode(bool fast) { _fastMode = fast; }

  /// Two for each point, oldest first.
  std::span<const ccVertex2F> vertices() const { return {_vertices.data(), 2 * _nuPoints}; }

private:
  void fadePoints(float loss);
  bool headIsFarEnough() const;
  void appendHead();
  void updateTexCoords();

  Ref<CCTexture2D> _texture;
  /// The head.
  Point _positionR;
  ccBlendFunc _blendFunc = blendStraightAlpha;
  float _stroke = 0;
  /// Life lost in a second.
  float _fadeDelta = 0;
  /// Squared.
  float _minSeg = 0;
  size_t _maxPoints = 0;
  size_t _nuPoints = 0;
  size_t _previousNuPoints = 0;
  std::vector<Point> _pointVertexes;
  /// Each point's life, from 1 down to 0.
  std::vector<float> _pointState;
  std::vector<ccVertex2F> _vertices;
  std::vector<ccColor4B> _colorPointer;
  std::vector<ccTex2F> _texCoords;
  bool _fastMode = true;
  bool _startingPositionInitialized = false;
};

}  // namespace tib
