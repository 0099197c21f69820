// The director's display of frame rate, frame time and draw calls.

#include "engine/core/director/CCDirector.h"
#include "engine/core/director/StatsGlyphs.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/labels/CCLabelAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr std::string_view glyphTextureKey = "cc_fps_images";
constexpr double refreshSeconds = 0.1;

// Null if the label cannot be set up; `showStats` then shows nothing.
Ref<CCLabelAtlas> makeLabel(std::string_view text, CCTexture2D* glyphs, Point position) {
  const auto label = allocate<CCLabelAtlas>();
  if (!label->initWithString(text, glyphs, statsGlyphWidth, statsGlyphHeight, firstStatsGlyph))
    return nullptr;
  label->setPosition(position);
  return label;
}

}  // namespace

Bytes CCDirector::getFPSImageData() const { return fpsImageSd(); }

void CCDirector::createStatsLabel() {
  CCTextureCache* textures = CCTextureCache::sharedTextureCache();
  if (_FPSLabel && _SPFLabel) {
    // The old labels and their texture go first, which frees the key for glyphs of another
    // resolution.
    dropStatsLabels();
    textures->removeTextureForKey(glyphTextureKey);
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
  }

  // The default format is shared by the whole engine, so it is put back once the glyphs are
  // loaded.
  const CCTexture2DPixelFormat format = CCTexture2D::defaultAlphaPixelFormat();
  CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
  const std::optional<Image> image = decodeImage(getFPSImageData());
  CCTexture2D* glyphs = textures->addCGImage(image ? &*image : nullptr, glyphTextureKey);
  _FPSLabel = makeLabel("00.0", glyphs, {0, 0});
  _SPFLabel = makeLabel("0.000", glyphs, {0, 17});
  _drawsLabel = makeLabel("000", glyphs, {0, 34});
  CCTexture2D::setDefaultAlphaPixelFormat(format);
}

void CCDirector::dropStatsLabels() { _FPSLabel = _SPFLabel = _drawsLabel = nullptr; }

void CCDirector::showStats() {
  if (!_FPSLabel || !_SPFLabel || !_drawsLabel) return;
  ++_frames;
  _accumDt += _dt;
  // The figures change after more than 0.1 seconds of steps, which keeps them readable. With steps
  // of 0.03 the fourth call brings the sum to 0.12, and the rate shown is 4 / 0.12 = 33.3.
  if (_accumDt > refreshSeconds) {
    _frameRate = static_cast<double>(std::exchange(_frames, 0)) / std::exchange(_accumDt, 0);
    _SPFLabel->setString(fmt::format("{:.3f}", _secondsPerFrame));
    _FPSLabel->setString(fmt::format("{:.1f}", _frameRate));
    _drawsLabel->setString(fmt::format("{:4}", ccNumberOfDraws));
  }
  _drawsLabel->visit();
  _FPSLabel->visit();
  _SPFLabel->visit();
  // The count is read before the three labels are visited and set back after them, which keeps the
  // display's own draws out of it.
  ccNumberOfDraws = 0;
}

void CCDirector::calculateMPF() {
  // `_lastUpdate` is set in `calculateDeltaTime`, at the start of the frame.
  _secondsPerFrame = std::chrono::duration<float>(WallClock::now() - _lastUpdate).count();
}

}  // namespace tib
