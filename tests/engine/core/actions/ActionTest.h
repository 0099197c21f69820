/*
 * Gives the action tests a shared journal and the actions that write to it. A Recorder logs its
 * start, progress and stop under its name, and a note logs one text when it runs. Tests drive an
 * action directly through begin and play, without the action manager, then compare the lines taken
 * out by events.
 */
#pragma once

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCNodeRGBA.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace tib {

/// An interval action that writes down what happens to it.
class Recorder : public CCActionInterval {
public:
  // The journal is borrowed, not owned, and has to outlive the recorder and its copies, which
  // write to the same one.
  static Recorder* make(Journal* journal, const std::string& name, double duration) {
    Recorder* recorder = TIB_CREATE(Recorder, initWithDuration(duration));
    recorder->_journal = journal;
    recorder->_name = name;
    return recorder;
  }

  Recorder* copy() const override { return make(_journal, _name + " copy", duration()); }
  Recorder* reverse() const override { return make(_journal, _name + " reverse", duration()); }

  void startWithTarget(Object* target) override {
    CCActionInterval::startWithTarget(target);
    _journal->push_back(_name + " start");
  }

  void update(double progress) override {
    // Kept in full precision, since the journal line is rounded to three significant digits: one
    // third becomes 0.333.
    lastProgress = progress;
    _journal->push_back(fmt::format("{} {:.3g}", _name, progress));
  }

  void stop() override { _journal->push_back(_name + " stop"); }

  double lastProgress = 0;

private:
  Journal* _journal = nullptr;
  std::string _name;
};

class ActionTest : public EngineTest {
protected:
  Recorder* recorder(const std::string& name, double duration = 1) {
    return Recorder::make(&journal, name, duration);
  }
  CCFiniteTimeAction* note(const std::string& text) {
    // Copies the text, because the call runs after note has returned.
    return call([=, this] { journal.push_back(text); });
  }
  // Hands over the lines so far and leaves the journal empty, so consecutive checks do not see
  // each other's lines.
  Journal events() { return std::exchange(journal, {}); }

  /// Starts `action` and gives it the first step, which counts no time.
  template <class Action>
  static Action* begin(Action* action, Object* target = scene()) {
    action->startWithTarget(target);
    action->step(0);
    return action;
  }

  /// Runs `action` to its end at 60 steps a second.
  static void play(CCAction* action, Object* target = scene()) {
    begin(action, target);
    // At most 1000 steps, nearly 17 seconds of action time, so an action that does not end fails
    // the check below instead of hanging the test.
    for (int steps = 0; steps < 1000 && !action->isDone(); ++steps) action->step(1.0 / 60);
    EXPECT_TRUE(action->isDone());
    action->stop();
  }

  Journal journal;
};

}  // namespace tib
