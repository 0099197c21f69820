// The director's view, its sizes and the GL defaults.

#include "engine/core/director/CCDirector.h"
#include "engine/core/director/LogicalWindow.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/gl/CCGLView.h"
#include "engine/render/shaders/GLStateCache.h"
#include "platform/base/Exception.h"

namespace tib {
namespace {

/// About 2·tan 30°: from this far a 60° field of view takes in the window's height.
constexpr double windowHeightPerEyeDistance = 1.1566;

}  // namespace

CCGLView* CCDirector::openGLView() const { return static_cast<CCGLView*>(view()); }

void CCDirector::setView(View* newView) {
  if (newView && !isKindOf<CCGLView>(newView)) throw Exception("CCDirector", "the view is no CCGLView");
  if (newView != view()) {
    ViewController::setView(newView);
    // The sizes must be in place before `setGLDefaultValues`, which builds the projection from
    // them.
    _winSizeInPixels = _winSizeInPoints = newView ? newView->bounds().size : Size();
    if (newView) {
      createStatsLabel();
      setGLDefaultValues();
    }
  }
  CCConfiguration::sharedConfiguration()->dumpInfo();
}

Size CCDirector::winSize() const { return logicalWindowSize(Device::current(), _winSizeInPoints); }

Size CCDirector::winSizeInPixels() const {
  const Device& device = Device::current();
  // A dense tablet screen counts half its pixels: 2048 by 1536 gives 1024 by 768.
  return device.isTablet() && device.screenScale != 1 ? _winSizeInPixels / 2 : _winSizeInPixels;
}

void CCDirector::reshapeProjection(Size size) {
  _winSizeInPixels = _winSizeInPoints = size;
  setProjection(_projection);
}

float CCDirector::getZEye() const {
  // Dividing by the scale factor makes the distance independent of it: 640 pixels at factor 2 and
  // 320 at factor 1 both give 276.7.
  return static_cast<float>(_winSizeInPixels.height / windowHeightPerEyeDistance / ccContentScaleFactor);
}

void CCDirector::setGLDefaultValues() {
  setAlphaBlending(true);
  // Testing depth makes sense only for a view that has a depth buffer.
  setDepthTest(view() && openGLView()->depthFormat() != 0);
  setProjection(_projection);
  glClearColor(0, 0, 0, 1);
}

void CCDirector::setAlphaBlending(bool on) { glCacheBlendFunc(on ? blendPremultiplied : blendOff); }

void CCDirector::setDepthTest(bool on) {
  if (!on) return glDisable(GL_DEPTH_TEST);
  glClearDepthf(1);
  glEnable(GL_DEPTH_TEST);
  // With equal depth the later draw wins, so flat nodes cover each other in drawing order.
  glDepthFunc(GL_LEQUAL);
}

}  // namespace tib
