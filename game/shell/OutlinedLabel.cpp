#include <cmath>
#include <numbers>

#include "engine/render/labels/CCLabelTTF.h"
#include "engine/render/textures/CCRenderTexture.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Numbers.h"
#include "platform/host/GL.h"

namespace tib {

CCSprite* TibAppDelegate::labelWithString(std::string_view text, std::string_view fontName, double fontSize,
                                          ccColor3B color, double strokeSize, ccColor3B strokeColor) {
  CCLabelTTF* label = CCLabelTTF::labelWithString(text, fontName, fontSize);
  const Size size = label && label->texture() ? label->texture()->contentSize() : Size();
  CCRenderTexture* canvas = CCRenderTexture::renderTextureWithWidth(truncated(size.width + 2 * strokeSize),
                                                                    truncated(size.height + 2 * strokeSize));
  if (!label || !canvas) return CCSprite::node();

  const Point base(size.width * label->anchorPoint().x + strokeSize,
                   size.height * label->anchorPoint().y + strokeSize);
  const ccBlendFunc ownBlending = label->blendFunc();
  // A render texture's rows run the other way.
  label->setFlipY(true);
  label->setColor(strokeColor);
  label->setBlendFunc({GL_SRC_ALPHA, GL_ONE});
  canvas->begin();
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
