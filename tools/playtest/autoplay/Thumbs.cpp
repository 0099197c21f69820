/*
 * Gives each control a finger of its own and, frame by frame, changes only the fingers that differ
 * from the wanted input. While the level is held up, all fingers are lifted and a tap is made at
 * intervals instead.
 */
#include "tools/playtest/autoplay/Thumbs.h"

#include "engine/core/director/CCDirector.h"
#include "game/common/LevelControl.h"
#include "game/gui/gameGUI.h"
#include "tools/playtest/Buttons.h"
#include "tools/playtest/Playtest.h"

namespace tib {
namespace {

constexpr Control thumbControls[] = {Control::left, Control::right, Control::jump, Control::shoot};

// Apart from those that scripts use.
FingerId fingerOn(Control control) { return {FingerId::Source::screen, 100 + static_cast<int>(control)}; }

}  // namespace

void Thumbs::touch(Input input) {
  if (_level.gui().Pause() || _level.hints.tutorialPause != 0) {
    dismissWhatIsInTheWay();
  } else {
    // The old direction is let go before the new one is pressed.
    hold(input.direction < 0 ? Control::right : Control::left, false);
    hold(input.direction < 0 ? Control::left : Control::right, input.direction != 0);
    hold(Control::jump, input.jumps);
    hold(Control::shoot, input.shoots);
    stayAwake();
  }
}

void Thumbs::liftAll() {
  for (const Control control : thumbControls) hold(control, false);
}

void Thumbs::hold(Control control, bool isHeld) {
  Fingers& fingers = _playtest.host().fingers();
  if (fingers.isDown(fingerOn(control)) == isHeld) return;
  if (!isHeld) return fingers.up({fingerOn(control)});
  // A control with no place on the screen gets no finger; the next frame's touch tries again.
  if (const std::optional<Point> place = placeOfControl(control)) fingers.down({{fingerOn(control), *place}});
}

void Thumbs::dismissWhatIsInTheWay() {
  constexpr int framesBetweenTaps = 30;
  liftAll();
  // Frames of the intro are not counted. After it, every 30th frame held up brings a tap, on the
  // skip button if there is one and otherwise in the centre.
  if (_level.gui().Intro() || ++_framesHeldUp % framesBetweenTaps != 0) return;
  const std::vector<LiveButton> buttons = liveButtons();
  const auto skip = std::ranges::find(buttons, "pushSkip", &LiveButton::name);
  const Point place = skip != buttons.end() ? skip->middle : _level.layout.centre();
  Fingers& fingers = _playtest.host().fingers();
  fingers.down({{fingerOn(Control::pause), CCDirector::sharedDirector()->convertToUI(place)}});
  fingers.up({fingerOn(Control::pause)});
}

// A level that gets no touch for long pauses itself, even under a finger that is held still.
void Thumbs::stayAwake() {
  if (_level.autoPause.tapToContinueCount < LevelControl::autoPauseFrames - 10) return;
  Fingers& fingers = _playtest.host().fingers();
  for (const Control control : {Control::left, Control::right}) {
    const std::optional<Point> place = placeOfControl(control);
    if (!place || !fingers.isDown(fingerOn(control))) continue;
    // Moving a held finger by one point and back is a fresh touch that does not let go of the
    // control.
    fingers.move({{fingerOn(control), *place + Point(0, 1)}});
    return fingers.move({{fingerOn(control), *place}});
  }
  // With neither direction held, a press and release within one call does the same.
  hold(Control::right, true);
  hold(Control::right, false);
}

}  // namespace tib
