/*
 * Runs the whole game without a window and drives it by text commands or direct calls. The
 * constructor fixes the device, clock, random seed and files, launch() starts the game, and
 * runFrames() advances it one host refresh at a time. noteLogLine() keeps the first GL error or
 * missing resource as a fault, which raiseFirstFault() later throws to whoever runs the command.
 * quit() takes the host away, after which run() refuses every command.
 */
#include "tools/playtest/Playtest.h"

#include <algorithm>
#include <ctime>
#include <sstream>

#include "engine/core/director/CCDirector.h"
#include "platform/base/Exception.h"
#include "platform/host/GL.h"
#include "platform/host/GLContext.h"
#include "platform/media/audio/AudioOutput.h"
#include "platform/storage/Bundle.h"
#include "tools/playtest/AbsentResources.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

// Apart from the numbered screen fingers, so that a tap cannot be mistaken for a finger that a
// script still holds down.
constexpr FingerId tappingFinger{FingerId::Source::mouse};

FingerId screenFinger(int number) { return {FingerId::Source::screen, number}; }

Point viewPoint(Point logical) { return CCDirector::sharedDirector()->convertToUI(logical); }

/// Of all threads, so that the rasteriser's count.
double cpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

Playtest::Playtest(PlaytestOptions options, Printer printer)
    : _options(std::move(options)),
      _printer(std::move(printer)),
      _random(~_options.seed),
      _listener([this](LogKind kind, std::string_view text) { noteLogLine(kind, text); }) {
  const Device* device = Device::named(_options.device);
  if (!device) fail(fmt::format("no device is called \"{}\"", _options.device));
  const Date now = Arguments({_options.now}).date(0);

  _host = std::make_unique<WindowlessHost>(*device, _options.blind);
  setCalendarClock(now);
  Random::shared().seed(_options.seed);
  setAudioOutput(AudioOutput::loopback);
  takePlayedSounds();
  openGameFiles(_options);
  if (!_options.overlayFolder.empty()) Bundle::main().overlay(_options.overlayFolder);
}

Playtest::~Playtest() {
  try {
    quit();
  } catch (const std::exception& error) {
    printLogLine(LogKind::error, error.what());
  }
}

void Playtest::quit() {
  if (!_host) return;
  // Taken out of the member first, so that a second quit(), as from the destructor, returns at
  // once even if this one throws.
  std::unique_ptr<WindowlessHost> host = std::move(_host);
  Application::shared().terminate();
  const bool saved = closeGame();
  host = nullptr;
  setCalendarClock(std::nullopt);
  // Raised after the host and the clock are dealt with, so that an unwritten save does not cut the
  // tidying short.
  if (!saved) fail("the save could not be written");
  raiseFirstFault();
}

void Playtest::runScript(std::string_view script) {
  std::istringstream lines{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) runLine(line, ++number);
}

void Playtest::runLine(std::string_view line, int number) {
  try {
    run(line);
  } catch (const Exception& error) {
    fail(fmt::format("line {}: {}", number, error.name() == "Playtest" ? error.reason() : error.what()));
  } catch (const std::exception& error) {
    fail(fmt::format("line {}: {}", number, error.what()));
  }
}

std::string Playtest::run(std::string_view command) {
  if (!_host) fail("the game has quit");
  // Emptied here, so that a command that prints nothing does not answer with the previous
  // command's line.
  _lastPrinted.clear();
  // Not one turn of the run loop: the frames that a command runs must be turns of their own.
  const ReleasePool pool;
  try {
    CommandTable::run(*this, command);
  } catch (...) {
    // What was logged came first, and is likely the cause.
    raiseFirstFault();
    throw;
  }
  raiseFirstFault();
  return _lastPrinted;
}

void Playtest::fail(std::string reason) { throw Exception("Playtest", std::move(reason)); }

void Playtest::print(std::string line) {
  if (_printer) _printer(line);
  _lastPrinted = std::move(line);
}

void Playtest::launch() {
  if (isLaunched()) fail("the game is already running");
  if (!Application::shared().launch(_options.makeApplication(_options))) fail("the game did not launch");
}

void Playtest::requireLaunched() const {
  if (!isLaunched()) fail("the game is not running: launch comes first");
}

void Playtest::runFrames(int64_t count) {
  requireLaunched();
  double before = cpuSeconds();
  for (int64_t i = 0; i < count; ++i) {
    const unsigned long drawsBefore = ccNumberOfDraws;
    _host->refresh();
    raiseFirstFault();

    const double now = cpuSeconds();
    // The exchange also starts the next frame's count: from 2.0 to 2.5 seconds spends 0.5, and
    // before becomes 2.5.
    const double spent = now - std::exchange(before, now);
    ++_stats.frames;
    _stats.cpuSeconds += spent;
    _stats.worstCpuSeconds = std::max(_stats.worstCpuSeconds, spent);
    // From 10 to 25 adds 15. Should the counter be set back during a frame, from 40 to 5, this
    // adds 0, where a plain unsigned difference would wrap around.
    _stats.draws += ccNumberOfDraws - std::min(drawsBefore, ccNumberOfDraws);
  }
}

void Playtest::down(int finger, Point location) {
  requireLaunched();
  _host->fingers().down({{screenFinger(finger), viewPoint(location)}});
}

void Playtest::move(int finger, Point location) {
  requireLaunched();
  _host->fingers().move({{screenFinger(finger), viewPoint(location)}});
}

void Playtest::up(int finger) { _host->fingers().up({screenFinger(finger)}); }

void Playtest::tap(Point location) {
  requireLaunched();
  _host->fingers().down({{tappingFinger, viewPoint(location)}});
  runFrames(1);
  _host->fingers().up({tappingFinger});
  runFrames(1);
}

void Playtest::noteLogLine(LogKind kind, std::string_view text) {
  if (kind != LogKind::glError && kind != LogKind::missingResource) return printLogLine(kind, text);
  if (kind == LogKind::missingResource &&
      (_options.toleratesMissingResources || isKnownToBeAbsent(text, _options.edition)))
    return;
  // A fault is stored and not thrown, as the caller is whatever code logged it, perhaps on another
  // thread. Later ones are dropped until the first is raised.
  const std::lock_guard lock(_faultMutex);
  if (_firstFault) return;
  _firstFault = kind == LogKind::glError ? std::string(text) : fmt::format("{} did not load", text);
}

void Playtest::raiseFirstFault() {
  // Comes before the lock: an error found here may be logged through noteLogLine(), which takes
  // the same mutex, and one thread cannot lock a std::mutex twice.
  if (GLContext::current()) reportGLError("the game");
  const std::lock_guard lock(_faultMutex);
  // Taken out as it is thrown, so that the next command does not fail for it again.
  if (_firstFault) fail(*std::exchange(_firstFault, std::nullopt));
}

}  // namespace tib
