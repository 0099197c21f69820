/*
 * Names the frames of a numbered picture series and shows one or plays several, with steps counted
 * from 0 and file numbers from 1.
 */
#include "game/level/effects/Cycle.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/core/actions/Storyboard.h"
#include "engine/render/sprites/CCAnimation.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "game/common/Nodes.h"

namespace tib {

std::string Cycle::frameName(int step) const {
  // Steps wrap both ways: with 4 frames, step 4 gives number 1 and step -1 gives 4. The count must
  // not be 0.
  return fmt::format("{}{:0{}}{}.png", prefix, (step % frames + frames) % frames + 1, digits, suffix);
}

void Cycle::show(CCSprite& sprite, int step) const { showFrame(sprite, frameName(step)); }

CCActionInterval* Cycle::play(std::span<const int> steps, float secondsPerFrame) const {
  std::vector<CCSpriteFrame*> pictures;
  for (const int step : steps) {
    // Frames missing from the cache are left out, which shortens the animation.
    if (auto* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName(step)))
      pictures.push_back(frame);
  }
  return animate(CCAnimation::animationWithSpriteFrames(pictures, secondsPerFrame));
}

CCActionInterval* Cycle::playOnce(float secondsPerFrame) const {
  std::vector<int> steps(static_cast<size_t>(frames));
  std::iota(steps.begin(), steps.end(), 0);
  return play(steps, secondsPerFrame);
}

}  // namespace tib
