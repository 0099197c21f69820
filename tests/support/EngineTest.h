#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>

#include "engine/core/director/CCDirectorIOS.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/core/support/Types.h"
#include "platform/base/Log.h"
#include "platform/host/WindowlessHost.h"
#include "tests/support/TemporaryFolder.h"

namespace tib {

/// The engine as the game sets it up, with no window: 2D projection, high resolution where the device has
/// it, the game's file suffixes, and an empty scene running. Time passes only in `runFrames`; the frame with
/// a time step of 0 is already over. A test fails on any GL error, and when it leaves an object alive.
///
/// What a test's body makes is pooled until `drainPool` or the test's end. `Ref` members of a fixture must be
/// reset in its `TearDown`, before this class's runs.
class EngineTest : public testing::Test {
public:
  struct Setup {
    std::string device = "phone";
    /// The game's view is RGB565, which is off by up to 8 in a channel.
    std::string_view colorFormat = colorFormatRGBA8;
    unsigned depthFormat = 0;
    unsigned samples = 0;
    bool highResolution = true;
  };

protected:
  EngineTest() = default;
  explicit EngineTest(Setup setup) : _setup(std::move(setup)) {}

  void SetUp() override;
  void TearDown() override;
  /// Takes everything down and starts anew. The resource folder keeps its files.
  void restart(Setup setup);

  static CCDirectorIOS* director() { return CCDirectorIOS::sharedDirector(); }
  static CCScene* scene() { return director()->runningScene(); }
  WindowlessHost& host() { return *_host; }

  /// Puts `node` into the running scene.
  template <class Node>
  static Node* add(Node* node, int64_t z = 0) {
    scene()->addChild(node, z);
    return node;
  }

  /// Refreshes of the display, each `refreshPeriod` long.
  void runFrames(int count = 1);
  void runSeconds(double seconds);
  void drainPool() { _pool->drain(); }

  // Fingers, at logical points from the bottom left.

  void touchDown(Point location, int finger = 0);
  void touchMove(Point location, int finger = 0);
  void touchUp(int finger = 0);
  void touchCancel(int finger = 0);
  void tap(Point location);

  /// Of the frame that was drawn last, at a logical point.
  ccColor4B pixelAt(Point location) const;
  Image screenshot() { return _host->screenshot(); }

  /// The bundle's only folder, and the documents folder. It starts empty.
  const TemporaryFolder& resources() const { return _resources; }
  /// Each answers the file's path.
  std::string writeResource(const std::string& name, std::string_view content) const;
  std::string writeResource(const std::string& name, const Bytes& content) const;
  std::string writeResource(const std::string& name, const Image& image) const;

  /// The lines of that kind logged since the last call. GL errors that are taken no longer fail the test.
  std::vector<std::string> takeLog(LogKind kind = LogKind::error);

private:
  void start();
  void stop();

  Setup _setup;
  TemporaryFolder _resources;
  std::map<LogKind, std::vector<std::string>> _log;
  std::optional<LogListener> _listener;
  std::unique_ptr<WindowlessHost> _host;
  std::optional<ReleasePool> _pool;
  long _objectsBefore = 0;
};

/// A picture of one colour, which is given with straight alpha.
Image solidImage(int width, int height, ccColor4B color);

/// Counted from the top left.
ccColor4B colorAt(const Image& image, int x, int y);

/// Matches a `ccColor4B` whose red, green and blue are each within `tolerance`.
testing::Matcher<ccColor4B> IsColor(int red, int green, int blue, int tolerance = 2);
testing::Matcher<Point> IsNear(Point expected, double tolerance = 0.001);

void PrintTo(const ccColor4B& color, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace tib
