/*
 * Runs the engine without a window around each test's body, from SetUp to TearDown. start() makes
 * the host, counts the live objects, launches a small application and opens a pool, and stop()
 * takes these down in the opposite order and counts again. The application builds the view and the
 * director, which gets its empty scene from the reshape callback. Log lines gather in `_log`
 * throughout and are judged only after stop(). The colour and point matchers and the printers at
 * the end need no fixture.
 */
#include "tests/support/EngineTest.h"

#include "engine/render/files/CCFileUtils.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/gl/CCES2Renderer.h"
#include "engine/render/gl/CCGLView.h"
#include "engine/render/textures/CCTexture2D.h"
#include "platform/base/Random.h"
#include "platform/host/Application.h"
#include "platform/host/DisplayLink.h"
#include "platform/host/NavigationController.h"
#include "platform/host/Window.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Files.h"

namespace tib {
namespace {

class EmptySceneApplication : public ApplicationDelegate, public CCDirectorDelegate {
public:
  bool applicationDidFinishLaunching() override {
    Window* window = Window::windowWithFrame(Device::current().screenBounds());
    CCGLView* view = CCGLView::viewWithFrame(window->bounds(), setup.colorFormat, setup.depthFormat, false,
                                             nullptr, setup.samples > 0, setup.samples);
    if (!view) return false;
    view->setMultipleTouchEnabled(true);

    CCDirectorIOS* director = CCDirectorIOS::sharedDirector();
    director->setView(view);
    director->setProjection(CCDirectorProjection2D);
    if (setup.highResolution) director->enableRetinaDisplay(true);
    director->setDelegate(this);
    setUpLoading();

    window->setRootViewController(TIB_CREATE(NavigationController, initWithRootViewController(director)));
    window->makeKeyAndVisible();
    return true;
  }

  // A reshape may find a scene already running, which is then kept.
  void directorDidReshapeProjection(CCDirector* director) override {
    if (!director->runningScene()) director->runWithScene(CCScene::node());
  }

  void applicationWillTerminate() override { CCDirector::releaseSharedDirector(); }

  // start() fills this in before the launch, since applicationDidFinishLaunching reads it.
  EngineTest::Setup setup;

private:
  // Without fallback suffixes, a picture that lacks its own variant is not quietly replaced by one
  // of another resolution. The phone's high resolution and the plain tablet share the "-hd" files.
  // The search order is built last, once the suffixes are set.
  static void setUpLoading() {
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
    CCTexture2D::PVRImagesHavePremultipliedAlpha(true);
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->setEnableFallbackSuffixes(false);
    files->setiPhoneRetinaDisplaySuffix("-hd");
    files->setiPadSuffix("-hd");
    files->setiPadRetinaDisplaySuffix("-ipadhd");
    files->buildSearchResolutionsOrder();
  }
};

FingerId screenFinger(int number) { return {FingerId::Source::screen, number}; }

}  // namespace

void EngineTest::SetUp() {
  // Listens before start(), so that what the launch itself logs is kept too.
  _listener.emplace([this](LogKind kind, std::string_view text) { _log[kind].emplace_back(text); });
  Bundle::main().openFolder(_resources.path());
  setDocumentsFolder(_resources.path());
  start();
}

void EngineTest::TearDown() {
  // Stopping comes first, so that lines logged while things are taken down are still in `_log` for
  // the check below.
  stop();
  EXPECT_THAT(takeLog(LogKind::glError), testing::IsEmpty());
  // Errors and missing resources do not fail a test by themselves. They are printed only to help
  // explain one that has failed.
  if (!HasFailure()) return;
  for (const LogKind kind : {LogKind::error, LogKind::missingResource}) {
    for (const std::string& line : takeLog(kind)) printLogLine(LogKind::error, line);
  }
}

// The log is not cleared, so a GL error from before the restart still fails the test at its end.
void EngineTest::restart(Setup setup) {
  stop();
  _setup = std::move(setup);
  start();
}

void EngineTest::start() {
  const Device* device = Device::named(_setup.device);
  // A failed assertion leaves only this function. `_host` is then still null, and the later stop()
  // has nothing to do.
  ASSERT_NE(device, nullptr) << "no device is called " << _setup.device;
  _host = std::make_unique<WindowlessHost>(*device);
  // The same seed on each start makes random draws from the shared generator repeat from run to
  // run.
  Random::shared().seed(1);
  // These two last as long as the process.
  CCConfiguration::sharedConfiguration();
  CCFileUtils::sharedFileUtils();
  // Counted after the two lasting objects exist, so they are not taken for leaks, and before the
  // application is made, so it must be gone by stop().
  _objectsBefore = Object::liveCount();

  const auto application = allocate<EmptySceneApplication>();
  application->setup = _setup;
  ASSERT_TRUE(Application::shared().launch(application));
  _pool.emplace();
  runFrames();
}

// The order matters: the pool lets go of the test's objects while the host still stands, GL errors
// are read while there is a context, and the objects are counted when both are gone. A second call
// in a row does nothing.
void EngineTest::stop() {
  if (!_host) return;
  _pool.reset();
  if (GLContext::current()) reportGLError("the test");
  _host.reset();
  EXPECT_LE(Object::liveCount(), _objectsBefore) << "objects were left alive";
}

void EngineTest::runFrames(int count) {
  for (int i = 0; i < count; ++i) _host->refresh();
}

// Rounds to the nearest whole refresh, so less than half a refresh runs no frame.
void EngineTest::runSeconds(double seconds) { runFrames(std::lround(seconds * refreshesPerSecond)); }

// Points count up from the bottom, while the host's fingers count down from the top; convertToUI
// turns them over. A touch keeps its `finger` number from down to up.
void EngineTest::touchDown(Point location, int finger) {
  _host->fingers().down({{screenFinger(finger), director()->convertToUI(location)}});
}

void EngineTest::touchMove(Point location, int finger) {
  _host->fingers().move({{screenFinger(finger), director()->convertToUI(location)}});
}

void EngineTest::touchUp(int finger) { _host->fingers().up({screenFinger(finger)}); }

void EngineTest::touchCancel(int finger) { _host->fingers().cancel({screenFinger(finger)}); }

// No frame runs between the two, so the whole tap falls within one instant of game time.
void EngineTest::tap(Point location) {
  touchDown(location);
  touchUp();
}

// glReadPixels counts rows from the bottom, so the distance from the top is taken from the
// surface's height. With a height of 640, a point 540.001 from the top gives 99.999, which the
// nudge lifts to 100.009 and the cast cuts to row 100.
ccColor4B EngineTest::pixelAt(Point location) const {
  const CCGLView* view = director()->openGLView();
  const Point fromTop = view->convertPointFromViewToSurface(director()->convertToUI(location));
  // Lifts a point on a pixel's edge, which rounding may have left just short of it.
  constexpr double nudge = 0.01;
  // The bound framebuffer is remembered and put back, so that looking at a pixel does not change
  // where later drawing goes.
  const GLint bound = glInteger(GL_FRAMEBUFFER_BINDING);
  glBindFramebuffer(GL_FRAMEBUFFER, view->renderer()->defaultFrameBuffer());
  ccColor4B color;
  glReadPixels(static_cast<GLint>(fromTop.x + nudge),
               static_cast<GLint>(view->surfaceSize().height - fromTop.y + nudge), 1, 1, GL_RGBA,
               GL_UNSIGNED_BYTE, &color);
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
  return color;
}

// The cache is purged so that a name looked up before this write is looked up afresh.
std::string EngineTest::writeResource(const std::string& name, std::string_view content) const {
  const std::string path = _resources.write(name, content);
  CCFileUtils::sharedFileUtils()->purgeCachedEntries();
  return path;
}

// The length is passed along, so zero bytes within the content do not cut it short.
std::string EngineTest::writeResource(const std::string& name, const Bytes& content) const {
  return writeResource(name, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

std::string EngineTest::writeResource(const std::string& name, const Image& image) const {
  return writeResource(name, encodePNG(image));
}

// Leaves an empty list behind, and answers an empty one for a kind that was never logged.
std::vector<std::string> EngineTest::takeLog(LogKind kind) { return std::exchange(_log[kind], {}); }

Image solidImage(int width, int height, ccColor4B color) {
  // Multiplies the channel by alpha, rounding to the nearest: 150 at alpha 100 gives (15000 + 127)
  // / 255 = 59, where plain division would give 58.
  const auto shade = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
  const uint8_t pixel[] = {shade(color.r), shade(color.g), shade(color.b), color.a};
  Image image = Image::blank(width, height);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = pixel[i % Image::bytesPerPixel];
  return image;
}

ccColor4B colorAt(const Image& image, int x, int y) {
  const uint8_t* pixel = image.pixel(x, y);
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Alpha is not compared. The bounds are included: 100 with a tolerance of 2 accepts 98 to 102.
testing::Matcher<ccColor4B> IsColor(int red, int green, int blue, int tolerance) {
  const auto channel = [&](const char* name, uint8_t ccColor4B::*field, int expected) {
    // The channel becomes a double because DoubleNear compares doubles.
    return testing::ResultOf(
        name, [field](ccColor4B color) { return static_cast<double>(color.*field); },
        testing::DoubleNear(expected, tolerance));
  };
  return testing::AllOf(channel("red", &ccColor4B::r, red), channel("green", &ccColor4B::g, green),
                        channel("blue", &ccColor4B::b, blue));
}

testing::Matcher<Point> IsNear(Point expected, double tolerance) {
  return testing::AllOf(testing::Field("x", &Point::x, testing::DoubleNear(expected.x, tolerance)),
                        testing::Field("y", &Point::y, testing::DoubleNear(expected.y, tolerance)));
}

// GoogleTest calls these overloads to show values when an expectation fails.
void PrintTo(const ccColor4B& color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(const Point& point, std::ostream* out) { *out << fmt::format("({}, {})", point.x, point.y); }

void PrintTo(const Size& size, std::ostream* out) {
  *out << fmt::format("{} by {}", size.width, size.height);
}

// Uses the two printers above, as in "10 by 20 at (1, 2)".
void PrintTo(const Rect& rect, std::ostream* out) {
  *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

}  // namespace tib
