// Commands for fingers, buttons, keys and the wheel.

#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "tools/playtest/Buttons.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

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

/// "pushLevel:andDiffi:" is known as "pushLevel".
std::string_view firstKeyword(std::string_view name) { return name.substr(0, name.find(':')); }

void press(Playtest& playtest, const Arguments& arguments) {
  playtest.requireLaunched();
  const std::vector<LiveButton> buttons = liveButtons();
  const auto found = std::ranges::find(buttons, firstKeyword(arguments.text(0)),
                                       [](const LiveButton& button) { return firstKeyword(button.name); });
  if (found != buttons.end()) return playtest.tap(found->middle);

  std::string names;
  for (const LiveButton& button : buttons) names += " " + button.name;
  Playtest::fail(fmt::format("no live button has the action \"{}\"; there are:{}", arguments.text(0),
                             names.empty() ? " none" : names));
}

void wheel(Playtest& playtest, const Arguments& arguments) {
  playtest.requireLaunched();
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
    {"press", "ACTION", press},
    {"wheel", "NOTCHES X Y", wheel},
    {"key down", "left|right|jump|shoot|pause",
     [](Playtest& playtest, const Arguments& words) {
       playtest.host().keys().press(controlNamed(words.text(0)));
     }},
    {"key up", "left|right|jump|shoot|pause",
     [](Playtest& playtest, const Arguments& words) {
       playtest.host().keys().release(controlNamed(words.text(0)));
     }},
};

}  // namespace
}  // namespace tib
