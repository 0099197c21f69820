#include <cmath>
#include <numbers>

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/MatrixStack.h"
#include "engine/render/labels/CCLabelTTF.h"
#include "engine/render/textures/CCRenderTexture.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Numbers.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

/// A render texture takes as many pixels to the point as the screen shows, which on the larger phones is more
/// than the canvas has (2.35 against 2 on a 1334-pixel phone): the text would grow past its right and top
/// edges. From here on a point covers the canvas's own pixels.
void drawAtCanvasScale() {
  const CCDirector* director = CCDirector::sharedDirector();
  const double shownPerPoint = director->winSizeInPixels().width / director->winSize().width;
  kmMat4 scaling = identityMatrix;
  scaling.at(0, 0) = scaling.at(1, 1) = static_cast<float>(ccContentScaleFactor / shownPerPoint);
  ccMatrixStackMultiply(scaling);
}

}  // namespace

CCSprite* TibAppDelegate::labelWithString(std::string_view text, std::string_view fontName, double fontSize,
                                          ccColor3B color, double strokeSize, ccColor3B strokeColor) {
  CCLabelTTF* label = CCLabelTTF::labelWithString(text, fontName, fontSize);
  const Size size = label && label->texture() ? label->texture()->contentSize() : Size();
  // Rounded up: a text of an odd number of pixels is half a point wider than its whole points.
  CCRenderTexture* canvas = CCRenderTexture::renderTextureWithWidth(
      truncated(std::ceil(size.width + 2 * strokeSize)), truncated(std::ceil(size.height + 2 * strokeSize)));
  if (!label || !canvas) return CCSprite::node();

  const Point base(size.width * label->anchorPoint().x + strokeSize,
                   size.height * label->anchorPoint().y + strokeSize);
  const ccBlendFunc ownBlending = label->blendFunc();
  // A render texture's rows run the other way.
  label->setFlipY(true);
  label->setColor(strokeColor);
  label->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
  canvas->begin();
  drawAtCanvasScale();
  for (int degrees = 0; degrees < 360; ++degrees) {
    const float angle = static_cast<float>(degrees) * (std::numbers::pi_v<float> / 180);
    label->setPosition(base + Point(std::sin(angle), std::cos(angle)) * strokeSize);
    label->visit();
  }
  label->setPosition(base);
  label->setBlendFunc(ownBlending);
  label->setColor(color);
  label->visit();
  canvas->end();
  return CCSprite::spriteWithTexture(canvas->sprite()->texture());
}

}  // namespace tib
