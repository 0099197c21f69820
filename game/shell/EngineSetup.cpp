#include "game/shell/EngineSetup.h"

#include <cstdlib>

#include "engine/core/director/CCDirectorIOS.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/gl/CCGLView.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/textures/CCTexture2D.h"

namespace tib {
namespace {

void setUpLoaders() {
  CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  files->setEnableFallbackSuffixes(false);
  files->setiPhoneRetinaDisplaySuffix("-hd");
  files->setiPadSuffix("-hd");
  files->setiPadRetinaDisplaySuffix("-ipadhd");
  files->buildSearchResolutionsOrder();
  CCTexture2D::PVRImagesHavePremultipliedAlpha(true);
}

}  // namespace

bool setUpEngine(Rect bounds, bool highResolution) {
  CCGLView* view = CCGLView::viewWithFrame(bounds, colorFormatRGB565);
  if (!view) return false;
  view->setMultipleTouchEnabled(true);

  CCDirectorIOS* director = CCDirectorIOS::sharedDirector();
  director->setEdgesForExtendedLayout(screenEdgeTop);
  director->setDisplayStats(false);
  director->setAnimationInterval(animationInterval);
  director->setView(view);
  // Most frames of a still screen change in a small part, and the rasteriser may be the processor. With
  // TIB_FULL_FRAMES set every frame is drawn whole, for comparing pictures.
  frameDamage().setEnabled(!std::getenv("TIB_FULL_FRAMES"));
  director->setProjection(CCDirectorProjection2D);
  if (highResolution) director->enableRetinaDisplay(true);
  setUpLoaders();
  return true;
}

}  // namespace tib
