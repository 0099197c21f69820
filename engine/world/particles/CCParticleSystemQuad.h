#pragma once

#include "engine/render/sprites/Quads.h"
#include "engine/world/particles/CCParticleSystem.h"

namespace tib {

class CCSpriteFrame;
class CCTextureAtlas;

/// Shows each particle as a textured square, all in one draw call. In a batch it writes its squares into
/// the batch's atlas and draws nothing itself.
class CCParticleSystemQuad : public ParticleKind<CCParticleSystemQuad, CCParticleSystem> {
public:
  bool initWithTotalParticles(size_t count) override;

  /// Grows up to `maxParticles`, or as far as its batch has room, and starts anew.
  void setTotalParticles(size_t count) override;
  void setBatchNode(CCParticleBatchNode* batch) override;

  void setTexture(CCTexture2D* texture) override;
  /// Rectangles are in points, from the texture's top left corner.
  void setTexture(CCTexture2D* texture, Rect rect);
  void initTexCoordsWithRect(Rect rect);
  /// Takes the frame's whole texture.
  void setDisplayFrame(CCSpriteFrame* frame);

  void draw() override;

  /// One for each of `totalParticles`, in its own atlas or the batch's.
  std::span<ccV3F_C4B_T2F_Quad> quads();

private:
  void stepParticles(double delta) override;
  bool allocMemory();
  void applyTexCoords();

  /// Null in a batch.
  Ref<CCTextureAtlas> _ownAtlas;
  TextureBounds _texCoords;
};

}  // namespace tib
