// The command that plays at random.

#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "tools/playtest/Buttons.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

// Plays the launched game at random until a budget of frames is spent. play() draws one weighted
// whim after another, and each is a member function that sends touches, keys, wheel turns or
// application states through the Playtest it refers to. Time passes only in pass(), which charges
// _framesLeft, so the budget holds even in the middle of a drag. Chance comes only from the
// Playtest's own random source.
class Monkey {
public:
  Monkey(Playtest& playtest, int frames) : _playtest(playtest), _framesLeft(frames) {}

  void play() {
    while (_framesLeft > 0) {
      const ReleasePool pool;
      (this->*pickWhim())();
      pass(below(12));
    }
    // hold() lifts its finger only when it is drawn a second time, so the run can end with that
    // finger still down.
    _playtest.host().liftEveryFinger();
  }

private:
  using Whim = void (Monkey::*)();

  static constexpr int tappingFinger = 1000;
  static constexpr int restingFinger = 1001;

  Whim pickWhim() {
    constexpr std::pair<Whim, int> percentages[] = {
        {&Monkey::pressButton, 35}, {&Monkey::tap, 25},  {&Monkey::drag, 12}, {&Monkey::hold, 12},
        {&Monkey::useKey, 10},      {&Monkey::pinch, 4}, {&Monkey::leave, 2},
    };
    // A roll of 40 becomes 5 after pressButton and -20 after tap, so it picks tap. The percentages
    // must add up to 100: with less, a high roll would find no entry and the end of the array
    // would be read.
    int roll = below(100);
    return std::ranges::find_if(percentages, [&](const auto& entry) { return (roll -= entry.second) < 0; })
        ->first;
  }

  int below(int bound) { return _playtest.random().below(bound); }

  Point somewhere() {
    const Size window = CCDirector::sharedDirector()->winSize();
    return Point{_playtest.random().unit() * window.width, _playtest.random().unit() * window.height};
  }

  void pass(int frames) {
    // Near the end a whim gets fewer frames than it asks for, even none, but still runs on to lift
    // its finger or release its key.
    frames = std::min(frames, _framesLeft);
    _framesLeft -= frames;
    _playtest.runFrames(frames);
  }

  void tapAt(Point location) {
    _playtest.down(tappingFinger, location);
    pass(1 + below(5));
    _playtest.up(tappingFinger);
  }

  void tap() { tapAt(somewhere()); }

  void pressButton() {
    const std::vector<LiveButton> buttons = liveButtons();
    // With no live button there is nothing to index, so a tap anywhere takes its place.
    buttons.empty() ? tap() : tapAt(buttons[below(static_cast<int>(buttons.size()))].middle);
  }

  void drag() {
    const Point from = somewhere();
    const Point to = somewhere();
    const int steps = 2 + below(20);
    _playtest.down(tappingFinger, from);
    for (int step = 1; step <= steps; ++step) {
      pass(1);
      // The last step has step equal to steps and so lands on the target itself.
      _playtest.move(tappingFinger, from + (to - from) * step / steps);
    }
    _playtest.up(tappingFinger);
  }

  /// The finger stays down through the whims that follow.
  void hold() {
    _isHolding = !_isHolding;
    _isHolding ? _playtest.down(restingFinger, somewhere()) : _playtest.up(restingFinger);
  }

  void useKey() {
    // Reaches every control only while pause is the last enumerator and the values run from 0
    // without gaps.
    const auto control = static_cast<Control>(below(static_cast<int>(Control::pause) + 1));
    _playtest.host().keys().press(control);
    pass(1 + below(40));
    _playtest.host().keys().release(control);
  }

  void pinch() {
    // Gives -3 to 3 notches, and 0 is among them.
    const double notches = below(7) - 3;
    _playtest.host().wheel().turn(notches, CCDirector::sharedDirector()->convertToUI(somewhere()));
  }

  void leave() {
    Application& application = Application::shared();
    application.moveTo(below(2) == 0 ? ApplicationState::inactive : ApplicationState::background);
    pass(below(30));
    if (below(4) == 0) application.sendMemoryWarning();
    // Whims that follow expect an active application, so each absence ends here, even when no
    // frames are left.
    application.moveTo(ApplicationState::active);
  }

  Playtest& _playtest;
  int _framesLeft;
  bool _isHolding = false;
};

void monkey(Playtest& playtest, const Arguments& arguments) {
  playtest.requireLaunched();
  Monkey(playtest, arguments.count(0)).play();
}

const CommandTable commands = {{"monkey", "FRAMES", monkey}};

}  // namespace
}  // namespace tib
