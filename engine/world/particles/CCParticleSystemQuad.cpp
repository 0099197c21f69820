/*
 * Turns the living particles into textured quads, kept either in an atlas of the system's own or
 * in the share of a batch's atlas that quads() returns. _ownAtlas decides between the two: while
 * it is set, draw issues the quads itself, and while it is null, draw does nothing. A step
 * rewrites corners and colours but no texture coordinates, so those are applied again whenever the
 * quads, their number or the texture change.
 */
#include "engine/world/particles/CCParticleSystemQuad.h"

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/Scalar.h"
#include "engine/core/support/ColorBytes.h"
#include "engine/render/shaders/NodeProgram.h"
#include "engine/render/sprites/CCSpriteFrame.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/world/particles/CCParticleBatchNode.h"

namespace tib {
namespace {

using Quad = ccV3F_C4B_T2F_Quad;

// setTotalParticles may ask the system's own atlas for as many as maxParticles quads.
static_assert(maxParticles <= CCTextureAtlas::maxQuads);

// All four corners come from one rotated half-side vector and its perpendicular, so one sine and
// one cosine are enough. With side 2 and 90 degrees, alongX is 0 and alongY is -1, which puts the
// top left corner at (x + 1, y + 1), a quarter turn clockwise.
void placeSquare(Quad& quad, Point centre, float side, float degrees) {
  // Half a side along the square's own x axis.
  float alongX = side / 2, alongY = 0;
  if (degrees != 0) {
    const float radians = -degrees * radiansPerDegree;
    // Has to come before the next line, which overwrites the half side.
    alongY = alongX * std::sin(radians);
    alongX *= std::cos(radians);
  }
  const auto x = static_cast<float>(centre.x), y = static_cast<float>(centre.y);
  const float sum = alongX + alongY, difference = alongX - alongY;
  quad.tl.vertices = {x - sum, y + difference, 0};
  quad.bl.vertices = {x - difference, y - sum, 0};
  quad.tr.vertices = {x + difference, y + sum, 0};
  quad.br.vertices = {x + sum, y - difference, 0};
}

void updateQuadWithParticle(Quad& quad, const sCCParticle& particle, Point newPosition, bool premultiply) {
  const ccColor4F color = particle.color;
  // Alpha itself is not weighted: red 0.8 at alpha 0.5 becomes 0.4, and alpha stays 0.5.
  const float weight = premultiply ? color.a : 1;
  setQuadColor(quad, colorInBytes({color.r * weight, color.g * weight, color.b * weight, color.a}));
  placeSquare(quad, newPosition, particle.size, particle.rotation);
}

}  // namespace

bool CCParticleSystemQuad::initWithTotalParticles(size_t count) {
  if (!CCParticleSystem::initWithTotalParticles(count)) return false;
  setBuiltinProgram(*this, kCCShader_PositionTextureColor);
  return allocMemory();
}

// The atlas starts without a texture, since draw hands it the current one each time.
bool CCParticleSystemQuad::allocMemory() {
  _ownAtlas = allocate<CCTextureAtlas>();
  return _ownAtlas->initWithTexture(nullptr, allocatedParticles());
}

std::span<Quad> CCParticleSystemQuad::quads() {
  if (_ownAtlas) return {_ownAtlas->quads(), totalParticles()};
  return batchNode()->quadsOf(*this);
}

// Storage grows but does not shrink: with room for 100, a count of 50 changes the total alone, and
// 200 reallocates.
void CCParticleSystemQuad::setTotalParticles(size_t count) {
  count = std::min(count, maxParticles);
  if (count > allocatedParticles()) {
    allocateParticles(count);
    if (_ownAtlas) _ownAtlas->resizeCapacity(count);
  }
  CCParticleSystem::setTotalParticles(count);
  applyTexCoords();
  resetSystem();
}

void CCParticleSystemQuad::setBatchNode(CCParticleBatchNode* batch) {
  const CCParticleBatchNode* oldBatch = batchNode();
  if (batch == oldBatch) return;
  CCParticleSystem::setBatchNode(batch);
  if (!batch) {
    // The atlas must exist before setTexture, which writes coordinates through quads().
    allocMemory();
    setTexture(oldBatch->texture());
  } else if (!oldBatch) {
    // Moving the atlas out leaves _ownAtlas null, so quads() below answers with the batch's. The
    // local reference keeps the old quads alive for the copy.
    const Ref<CCTextureAtlas> ownAtlas = std::move(_ownAtlas);
    // Those beyond the written ones still show particles that have died.
    const std::span<Quad> shared = quads();
    std::copy_n(ownAtlas->quads(), std::min(particleIdx(), shared.size()), shared.begin());
    applyTexCoords();
  }
}

void CCParticleSystemQuad::setTexture(CCTexture2D* texture) {
  setTexture(texture, {{0, 0}, texture ? texture->contentSize() : Size()});
}

void CCParticleSystemQuad::setTexture(CCTexture2D* texture, Rect rect) {
  CCParticleSystem::setTexture(texture);
  initTexCoordsWithRect(rect);
}

void CCParticleSystemQuad::setDisplayFrame(CCSpriteFrame* frame) {
  // A frame with the current texture changes nothing, so a rectangle chosen earlier is kept.
  if (frame && frame->texture() != texture()) setTexture(frame->texture());
}

void CCParticleSystemQuad::initTexCoordsWithRect(Rect rect) {
  // Without a texture the previous bounds stay in force.
  if (texture()) _texCoords = insetBounds(rect * ccContentScaleFactor, *texture());
  applyTexCoords();
}

void CCParticleSystemQuad::applyTexCoords() {
  for (Quad& quad : quads()) setQuadTexture(quad, _texCoords);
}

void CCParticleSystemQuad::stepParticles(double delta) {
  const std::span<Quad> all = quads();
  const bool batched = !_ownAtlas, premultiply = doesOpacityModifyRGB();
  walkParticles(delta, [=](const sCCParticle& particle, size_t index, Point place) {
    if (batched) index = particle.atlasIndex;
    if (index < all.size()) updateQuadWithParticle(all[index], particle, place, premultiply);
  });
}

void CCParticleSystemQuad::draw() {
  if (!_ownAtlas) return;
  useProgramOf(*this);
  glCacheBlendFunc(blendFunc());
  _ownAtlas->setTexture(texture());
  _ownAtlas->drawNumberOfQuads(particleIdx());
}

}  // namespace tib
