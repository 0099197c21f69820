#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "game/app/Launch.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/host/WindowlessHost.h"

namespace tib {

struct PlaytestOptions : LaunchOptions {
  uint64_t seed = 1;
  /// Local time, as in "2026-01-05T12:00:00".
  std::string now = "2026-01-05T12:00:00";
  bool blind = false;
  bool toleratesMissingResources = false;
  /// Its files hide the baked ones.
  std::string overlayFolder;
  /// Another application than the game, for testing the driver itself.
  std::function<Ref<ApplicationDelegate>(const LaunchOptions&)> makeApplication = makeGame;
};

/// What the frames since the last question cost.
struct FrameStats {
  int64_t frames = 0;
  double cpuSeconds = 0;
  double worstCpuSeconds = 0;
  uint64_t draws = 0;
};

/// One run of the whole game with no window, on the virtual clock. Scripts and scenario tests drive it
/// through the same calls. A command that fails, a GL error and a resource that does not load raise an
/// `Exception`.
class Playtest {
public:
  using Printer = std::function<void(std::string_view line)>;

  /// `printer` gets each line of JSON that a command prints.
  explicit Playtest(PlaytestOptions options, Printer printer = {});
  ~Playtest();

  /// One command a line; blank lines and lines that begin with # are skipped. A failure's reason begins with
  /// the line's number.
  void runScript(std::string_view script);
  void runLine(std::string_view line, int number);
  /// Answers what the command printed last, or the empty text.
  std::string run(std::string_view command);
  /// As closing the window does. Nothing can be run afterwards.
  void quit();

  // For commands.

  [[noreturn]] static void fail(std::string reason);
  void print(std::string line);
  WindowlessHost& host() { return *_host; }
  const PlaytestOptions& options() const { return _options; }
  /// Apart from the game's own source, so that drawing from it changes nothing in the game.
  Random& random() { return _random; }
  FrameStats takeStats() { return std::exchange(_stats, {}); }

  void launch();
  bool isLaunched() const { return Application::shared().delegate() != nullptr; }
  void requireLaunched() const;
  void runFrames(int64_t count);

  // Fingers, at logical points from the bottom left.

  void down(int finger, Point location);
  void move(int finger, Point location);
  void up(int finger);
  /// Lasts a frame, and runs one more for the game to answer.
  void tap(Point location);

private:
  void noteLogLine(LogKind kind, std::string_view text);
  void raiseFirstFault();

  PlaytestOptions _options;
  Printer _printer;
  std::string _lastPrinted;
  Random _random;
  FrameStats _stats;
  std::mutex _faultMutex;
  std::optional<std::string> _firstFault;
  LogListener _listener;
  std::unique_ptr<WindowlessHost> _host;
};

}  // namespace tib
