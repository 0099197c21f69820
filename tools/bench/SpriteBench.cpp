// Ten thousand moving, turning sprites: by hand, and through the engine. Run with GALLIUM_NOOP=true to
// leave rasterising out. The engine should stay within four times the floor, and allocate nothing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/render/shaders/NodeProgram.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/render/sprites/Quads.h"
#include "platform/host/GL.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Stage.h"

namespace tib {
namespace {

constexpr int spriteCount = 10000;
constexpr int sideInPixels = 16;

struct Pose {
  float x = 0, y = 0, degrees = 0;
};

// Depends on nothing but its arguments, so both benchmarks move their sprites alike. Sprite 100 in
// frame 1 is at x = 701 % 568 = 133 and y = 1301 % 320 = 21, turned by 101 degrees.
Pose poseOf(int sprite, int frame) {
  return {static_cast<float>((sprite * 7 + frame) % 568), static_cast<float>((sprite * 13 + frame) % 320),
          static_cast<float>((sprite + frame) % 360)};
}

CCTexture2D* whiteTexture() {
  Image image = Image::blank(sideInPixels, sideInPixels);
  std::ranges::fill(image.pixels, 255);
  return TIB_CREATE(CCTexture2D, initWithCGImage(&image, 0));
}

// Turns the four corners about the pose's middle and writes nothing but positions; colours and
// texture coordinates stay as copied from the model. The angle is negated because degrees count
// clockwise while y points up: at 90 degrees and a half side of 8, c is 0 and s is -8, which puts
// the top left corner at (x + 8, y + 8).
void placeByHand(ccV3F_C4B_T2F_Quad& quad, Pose pose, float halfSide) {
  const float radians = -pose.degrees * (std::numbers::pi_v<float> / 180);
  const float c = std::cos(radians) * halfSide, s = std::sin(radians) * halfSide;
  quad.tl.vertices = {pose.x - c - s, pose.y - s + c, 0};
  quad.bl.vertices = {pose.x - c + s, pose.y - s - c, 0};
  quad.tr.vertices = {pose.x + c - s, pose.y + s + c, 0};
  quad.br.vertices = {pose.x + c + s, pose.y + s - c, 0};
}

/// The least that any engine could do: one array and one call.
void BM_SpriteFloor(benchmark::State& state) {
  const Stage stage;
  const CCSprite* model = CCSprite::spriteWithTexture(whiteTexture());
  const auto halfSide = static_cast<float>(model->contentSize().width / 2);
  std::vector<ccV3F_C4B_T2F_Quad> quads(spriteCount, model->quad());
  std::vector<uint16_t> indices;
  for (int i = 0; i < spriteCount; ++i) {
    // Two triangles that share corners 1 and 2. The highest index is 4 * 9999 + 3 = 39999; beyond
    // 16384 sprites the indices would no longer fit 16 bits.
    for (const int corner : {0, 1, 2, 3, 2, 1}) indices.push_back(static_cast<uint16_t>(4 * i + corner));
  }
  useProgramOf(*model);
  glCacheBlendFunc(model->blendFunc());
  glCacheBindTexture(model->texture()->name());
  glCacheEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
  // The pointers lead into the storage of `quads`, so it must not be resized from here on.
  setVertexPointers(&quads.front().tl);

  int frame = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    ++frame;
    for (int i = 0; i < spriteCount; ++i) placeByHand(quads[i], poseOf(i, frame), halfSide);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    glFlush();
  }
}
BENCHMARK(BM_SpriteFloor)->Unit(benchmark::kMicrosecond);

void BM_SpriteBatch(benchmark::State& state) {
  Stage stage;
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithTexture(whiteTexture(), spriteCount);
  stage.scene()->addChild(batch);
  std::vector<CCSprite*> sprites(spriteCount);
  for (CCSprite*& sprite : sprites) batch->addChild(sprite = CCSprite::spriteWithTexture(batch->texture()));

  int frame = 0;
  const auto step = [&] {
    ++frame;
    for (int i = 0; i < spriteCount; ++i) {
      const Pose pose = poseOf(i, frame);
      sprites[i]->setPosition({pose.x, pose.y});
      sprites[i]->setRotation(pose.degrees);
    }
    stage.runFrame();
  };
  // One step before the count begins keeps what the first frame sets up out of the figure.
  step();

  const uint64_t allocationsBefore = allocationCount();
  for ([[maybe_unused]] const auto iteration : state) step();
  const auto allocations = static_cast<double>(allocationCount() - allocationsBefore);
  // Divided by the iterations: 50 allocations in 100 steps show as 0.5. In a build with the
  // address sanitizer the counting operators are left out, so a zero there proves nothing.
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(BM_SpriteBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tib
