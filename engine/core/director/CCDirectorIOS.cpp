/*
 * Runs one frame of the game on a touch device: time step, scheduler, pending scene switch,
 * drawing and swap, in this order. The scene is visited once for the whole screen, or once as a
 * sketch and once more for each box that the sketch yields. The window's sizes in points and
 * pixels feed the viewport and both built-in projections. Touch conversion reads the matrices back
 * from the stacks, so it follows whatever projection was loaded last.
 */
#include "engine/core/director/CCDirectorIOS.h"

#include "engine/core/director/LogicalWindow.h"
#include "engine/core/director/StatsGlyphs.h"
#include "engine/core/math/MatrixStack.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/core/scheduler/CCScheduler.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/gl/CCGLView.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/GLStateCache.h"
#include "platform/host/Application.h"

namespace tib {
namespace {

constexpr float highResolutionFactor = 2;
constexpr float depthRange2D = 1024;
constexpr float fieldOfView3D = 60;
constexpr float nearPlane3D = 0.1f;

// The mode stays selected. The builders therefore load the model view last, which leaves its stack
// current for the push in `visitEverything`.
void loadMatrix(MatrixMode mode, const kmMat4& matrix) {
  ccMatrixStackSelectMode(mode);
  ccMatrixStackLoadIdentity();
  ccMatrixStackMultiply(matrix);
}

// A point goes through the model view first and the projection second, hence the order of the
// factors.
kmMat4 logicalToClip() {
  kmMat4 projection, modelView;
  ccMatrixStackCopyTop(MatrixMode::projection, projection);
  ccMatrixStackCopyTop(MatrixMode::modelView, modelView);
  return ccMat4Multiply(projection, projection, modelView);
}

}  // namespace

bool CCDirectorIOS::init() {
  if (!CCDirector::init()) return false;
  // The factor is a global that outlives a director, so a new one has to set it back.
  ccContentScaleFactor = 1;
  _touchDispatcher = allocate<CCTouchDispatcher>();
  _runningThread = std::this_thread::get_id();
  return _touchDispatcher->init();
}

CCTouchDispatcher* CCDirectorIOS::touchDispatcher() const { return _touchDispatcher; }

void CCDirectorIOS::setTouchDispatcher(CCTouchDispatcher* dispatcher) {
  // The view does not own its delegate, and must not be left with one that is gone.
  if (view() && openGLView()->touchDelegate() == _touchDispatcher.get())
    openGLView()->setTouchDelegate(dispatcher);
  _touchDispatcher = dispatcher;
}

// Unlike the base version this does not start the timer. The frame drawn here carries out the
// pending switch, so the scene has been entered when the call returns.
void CCDirectorIOS::runWithScene(CCScene* scene) {
  pushScene(scene);
  RunLoop::main().postAndWait([this] { drawScene(); });
}

void CCDirectorIOS::drawScene() {
  // The reference keeps the view alive through the frame, since a scheduler callback may drop it
  // and it is still asked for its multisampling below.
  const Ref<CCGLView> glView = openGLView();
  // Taken in a paused frame too, so the first step after a pause does not span the whole pause.
  calculateDeltaTime();
  if (glView) GLContext::setCurrent(glView->context());
  // The temporary reference keeps the scheduler alive if one of its callbacks replaces it.
  if (!isPaused()) Ref<CCScheduler>(scheduler())->update(_dt);
  // After the scheduler, so that a scene asked for by a timer is entered and drawn in this same
  // frame.
  if (_nextScene) setNextScene();
  // A callback may have ended the director.
  if (!view()) return;

  FrameDamage& damage = frameDamage();
  // A multisampled picture is given up after every frame, and the figures change on a timer of their own.
  if ((glView && glView->multiSampling()) || displayStats()) damage.forgetPicture();
  damage.beginFrame(frameSettings());
  // A visit can run several times in one frame here, while the scheduler advances time once. Code
  // called from a visit must not count on running once per frame.
  if (damage.worthSketching()) {
    damage.beginSketch();
    visitEverything();
    for (const PixelBox& box : damage.endSketch()) drawInside(box);
  } else {
    drawInside(damage.screen());
  }

  ++_totalFrames;
  openGLView()->swapBuffers();
  // After the swap, so the frame time covers the scheduler, the drawing and the swap.
  if (displayStats()) calculateMPF();
}

// The order decides what covers what: the notification node lies over the scene, and the
// statistics over both. The push and pop keep the matrices of one visit out of the next.
void CCDirectorIOS::visitEverything() {
  ccMatrixStackPush();
  if (const Ref<CCScene> scene = runningScene()) scene->visit();
  if (const Ref<CCNode> node = notificationNode()) node->visit();
  if (displayStats()) showStats();
  ccMatrixStackPop();
}

void CCDirectorIOS::drawInside(const PixelBox& box) {
  FrameDamage& damage = frameDamage();
  const bool partial = box != damage.screen();
  // The scissor limits `glClear` as well as the draws, so the last picture survives outside the
  // box. It must be off again afterwards, or the next full clear would miss most of the screen.
  if (partial) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  damage.beginDrawing(box);
  visitEverything();
  damage.endDrawing();
  if (partial) glDisable(GL_SCISSOR_TEST);
}

uint64_t CCDirectorIOS::frameSettings() const {
  std::array<float, 6> settings{};
  // Fills the first four places with the clear colour; the size in pixels takes the other two.
  glGetFloatv(GL_COLOR_CLEAR_VALUE, settings.data());
  settings[4] = static_cast<float>(_winSizeInPixels.width);
  settings[5] = static_cast<float>(_winSizeInPixels.height);
  return digestOf(std::span(settings), displayStats() ? 1 : 0);
}

void CCDirectorIOS::end() {
  // Delegates go before the base class drops the scenes. The dispatcher itself is kept, for a
  // later `runWithScene`.
  if (_touchDispatcher) _touchDispatcher->removeAllDelegates();
  CCDirector::end();
}

void CCDirectorIOS::setView(View* newView) {
  if (view() && newView != view()) openGLView()->setTouchDelegate(nullptr);
  CCDirector::setView(newView);
  frameDamage().forgetPicture();
  if (!newView) return;
  // The base class has set both sizes in points, so the pixels are scaled here: a view of 568 by
  // 320 points at factor 2 has 1136 by 640 pixels.
  _winSizeInPixels = _winSizeInPoints * ccContentScaleFactor;
  if (ccContentScaleFactor != 1) updateContentScaleFactor();
  openGLView()->setTouchDelegate(_touchDispatcher);
  if (_touchDispatcher) _touchDispatcher->setDispatchEvents(true);
}

// The size comes from the view's bounds, not from the argument. The delegate is told last, because
// it may start the first scene and needs the sizes and the projection ready.
void CCDirectorIOS::reshapeProjection(Size) {
  frameDamage().forgetPicture();
  _winSizeInPoints = view() ? view()->bounds().size : Size();
  _winSizeInPixels = _winSizeInPoints * ccContentScaleFactor;
  setProjection(_projection);
  if (delegate()) delegate()->directorDidReshapeProjection(this);
}

void CCDirectorIOS::setContentScaleFactor(float factor) {
  // Stores the new factor and compares the old one, so an unchanged factor ends here without
  // rebuilding the projection.
  if (std::exchange(ccContentScaleFactor, factor) == factor) return;
  _winSizeInPixels = _winSizeInPoints * factor;
  if (view()) updateContentScaleFactor();
  setProjection(_projection);
}

void CCDirectorIOS::updateContentScaleFactor() {
  view()->setContentScaleFactor(ccContentScaleFactor);
  _isContentScaleSupported = true;
}

bool CCDirectorIOS::enableRetinaDisplay(bool) {
  if (ccContentScaleFactor == highResolutionFactor) return true;
  if (!view() || Device::current().screenScale == 1) return false;
  setContentScaleFactor(highResolutionFactor);
  CCFileUtils::sharedFileUtils()->buildSearchResolutionsOrder();
  // The labels were made together with the view, at the old factor, so they are made again.
  createStatsLabel();
  return true;
}

void CCDirectorIOS::setViewport() {
  glViewport(0, 0, static_cast<GLsizei>(_winSizeInPixels.width),
             static_cast<GLsizei>(_winSizeInPixels.height));
}

// The viewport is set for each kind of projection. With a custom one and no delegate the matrices
// stay as they were, but the choice is still stored and applies at the next reshape.
void CCDirectorIOS::setProjection(CCDirectorProjection projection) {
  setViewport();
  if (projection == CCDirectorProjection2D) build2DProjection();
  if (projection == CCDirectorProjection3D) build3DProjection();
  if (projection == CCDirectorProjectionCustom && delegate()) delegate()->updateProjection();
  _projection = projection;
  glCacheProjectionHook();
}

void CCDirectorIOS::build2DProjection() {
  // For example, 1136 pixels with a divisor of 2 show 568 logical points across.
  const Size shown = _winSizeInPixels / projectionDivisor(Device::current(), ccContentScaleFactor);
  kmMat4 ortho;
  ccMat4MakeOrtho(ortho, 0, shown.width, 0, shown.height, -depthRange2D, depthRange2D);
  loadMatrix(MatrixMode::projection, ortho);
  loadMatrix(MatrixMode::modelView, identityMatrix);
}

// The eye stands where the plane z = 0 fills the view at about one unit per point. For a height of
// 320 points that is 276.7 away, and the far plane at twice the distance leaves room down to z =
// -276.7.
void CCDirectorIOS::build3DProjection() {
  const float eyeDistance = getZEye();
  const double aspect = static_cast<float>(_winSizeInPixels.width) / _winSizeInPixels.height;
  kmMat4 perspective = identityMatrix;
  ccMat4MakePerspective(perspective, fieldOfView3D, aspect, nearPlane3D, 2 * eyeDistance);
  loadMatrix(MatrixMode::projection, perspective);

  // Looking at the middle of the window puts the logical origin in its lower left corner.
  const auto x = static_cast<float>(_winSizeInPoints.width / 2);
  const auto y = static_cast<float>(_winSizeInPoints.height / 2);
  kmMat4 lookAt;
  loadMatrix(MatrixMode::modelView, ccMat4MakeLookAt(lookAt, {x, y, eyeDistance}, {x, y, 0}, {0, 1, 0}));
}

Point CCDirectorIOS::convertToGL(Point point) const {
  const kmMat4 transform = logicalToClip();
  kmMat4 inverse;
  if (!view() || !ccMat4Invert(inverse, transform)) return {};
  const Size size = view()->bounds().size;
  // View points become clip coordinates from -1 to 1, with y turned over: in a view of 568 by 320
  // the point (142, 80) becomes (-0.5, 0.5). The third value is the clip depth of the logical
  // origin, so that the inverse leads back to the plane z = 0.
  Vec3 place{static_cast<float>(2 * point.x / size.width - 1),
             static_cast<float>(1 - 2 * point.y / size.height), transform.mat[14] / transform.mat[15]};
  vec3TransformCoord(place, place, inverse);
  return {place.x, place.y};
}

Point CCDirectorIOS::convertToUI(Point point) const {
  if (!view()) return {};
  Vec3 clip{static_cast<float>(point.x), static_cast<float>(point.y), 0};
  vec3TransformCoord(clip, clip, logicalToClip());
  const Size size = view()->bounds().size;
  // The way back from clip coordinates: y = 0.5 in a view 320 high gives 320 · 0.25 = 80 from the
  // top.
  return {size.width * (clip.x * 0.5 + 0.5), size.height * (0.5 - clip.y * 0.5)};
}

Bytes CCDirectorIOS::getFPSImageData() const {
  switch (CCConfiguration::sharedConfiguration()->runningDevice()) {
    case DeviceKind::tabletHD: return fpsImageIpadHd();
    case DeviceKind::phoneHD:
    case DeviceKind::tallPhoneHD: return fpsImageHd();
    default: return fpsImageSd();
  }
}

void CCDirectorIOS::viewWillAppear(bool animated) {
  CCDirector::viewWillAppear(animated);
  // The platform does not let an application draw with GL in the background, so the timer is not
  // started there.
  if (Application::shared().state() != ApplicationState::background) startAnimation();
}

void CCDirectorIOS::viewDidDisappear(bool animated) {
  stopAnimation();
  CCDirector::viewDidDisappear(animated);
}

void CCDirectorIOS::didReceiveMemoryWarning() {
  purgeCachedData();
  CCDirector::didReceiveMemoryWarning();
}

bool CCDirectorIOS::shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const {
  return !delegate() || delegate()->shouldAutorotateToInterfaceOrientation(orientation);
}

}  // namespace tib
