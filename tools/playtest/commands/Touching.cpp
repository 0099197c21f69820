// Commands for fingers, buttons, keys and the wheel.

#include "engine/core/director/CCDirector.h"
#include "platform/host/Window.h"
#include "tools/playtest/Buttons.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

// Turns the words of a command into touches, keys and wheel turns. Fingers go through the
// Playtest, while keys and the wheel go to its host. "press", "pick" and "answer" look up a live
// button by its action and tap its middle. "down" and "key down" have no release of their own, so
// a later "up" or "key up" must name the same finger or control.
constexpr std::pair<std::string_view, Control> controlNames[] = {
    {"left", Control::left},   {"right", Control::right}, {"jump", Control::jump},
    {"shoot", Control::shoot}, {"pause", Control::pause},
};

Control controlNamed(std::string_view name) {
  for (const auto& [known, control] : controlNames) {
    if (known == name) return control;
  }
  Playtest::fail(fmt::format("there is no control \"{}\"", name));
}

// Serves "press" without a tag and "pick" with one, which tells apart buttons that share an
// action.
void press(Playtest& playtest, const std::string& action, std::optional<int64_t> tag = {}) {
  playtest.requireLaunched();
  if (const std::optional<LiveButton> button = liveButton(action, tag)) return playtest.tap(button->middle);

  std::string names;
  for (const LiveButton& button : liveButtons()) {
    // Tags are listed only when one was asked for, as in "play(3)", so that the message shows what
    // "pick" could have named.
    names += tag ? fmt::format(" {}({})", button.name, button.tag) : " " + button.name;
  }
  Playtest::fail(fmt::format("no live button has the action \"{}\"; there are:{}", action,
                             names.empty() ? " none" : names));
}

/// Services take a few turns to show their sheets, and to pass the answer on.
void answer(Playtest& playtest, const Arguments& arguments) {
  constexpr int mostFramesToAppear = 10;
  playtest.requireLaunched();
  // Looks before it waits, so a sheet that is already open costs no frame. Otherwise up to 10
  // frames run, with a look after each, and the command fails if the tenth brings no sheet.
  for (int frame = 0; !Application::shared().keyWindow()->modalOverlay(); ++frame) {
    if (frame == mostFramesToAppear) Playtest::fail("no sheet is open");
    playtest.runFrames(1);
  }
  // Finds the button by its action like any other, so a wrong word fails with the names of the
  // live ones.
  press(playtest, arguments.text(0));
  playtest.runFrames(1);
}

void wheel(Playtest& playtest, const Arguments& arguments) {
  playtest.requireLaunched();
  // The point is given in the director's GL coordinates, and the wheel takes it in those of the
  // window's views.
  playtest.host().wheel().turn(arguments.real(0),
                               CCDirector::sharedDirector()->convertToUI(arguments.point(1)));
}

const CommandTable commands = {
    {"tap", "X Y", [](Playtest& playtest, const Arguments& words) { playtest.tap(words.point(0)); }},
    {"down", "F X Y",
     [](Playtest& playtest, const Arguments& words) { playtest.down(words.count(0), words.point(1)); }},
    {"move", "F X Y",
     [](Playtest& playtest, const Arguments& words) { playtest.move(words.count(0), words.point(1)); }},
    {"up", "F", [](Playtest& playtest, const Arguments& words) { playtest.up(words.count(0)); }},
    {"press", "ACTION", [](Playtest& playtest, const Arguments& words) { press(playtest, words.text(0)); }},
    {"pick", "ACTION TAG",
     [](Playtest& playtest, const Arguments& words) { press(playtest, words.text(0), words.integer(1)); }},
    {"answer", "BUTTON...", answer},
    {"wheel", "NOTCHES X Y", wheel},
    {"key down", "left|right|jump|shoot|pause",
     [](Playtest& playtest, const Arguments& words) {
       // An unknown name fails in controlNamed() before any key is touched.
       playtest.host().keys().press(controlNamed(words.text(0)));
     }},
    {"key up", "left|right|jump|shoot|pause",
     [](Playtest& playtest, const Arguments& words) {
       playtest.host().keys().release(controlNamed(words.text(0)));
     }},
};

}  // namespace
}  // namespace tib
