#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Signal.h"

namespace tib {

/// The main thread's queue of work, and its time. The host drives it, by the wall clock or by a virtual
/// one; it runs whether or not the director does.
class RunLoop {
public:
  using Task = std::function<void()>;
  /// Never 0, so 0 can stand for no timer.
  using TimerId = uint64_t;

  /// The first call must come from the main thread.
  static RunLoop& main();

  bool isCurrentThread() const { return std::this_thread::get_id() == _thread; }

  /// Seconds for which the loop has run.
  double time() const { return _time; }

  /// Runs `task` on a later turn. Any thread may call it.
  void post(Task task);
  /// Like `post`, but returns when the task has run or was dropped. On the main thread it runs at once.
  void postAndWait(Task task);

  TimerId after(double seconds, Task task);
  /// Firings that were missed are not made up for.
  TimerId every(double seconds, Task task);
  void cancel(TimerId timer);

  /// Runs `task` as one turn: inside a release pool, and followed by `turnEnded`.
  void runTurn(const Task& task);
  /// Moves the time on, then gives a turn to each task posted so far and to each timer that is due.
  void advance(double seconds);
  /// Forgets all tasks and timers, as the end of the process would.
  void clear();

  Signal<> turnEnded;

private:
  struct Timer {
    TimerId id = 0;
    double due = 0;
    double interval = 0;
    bool repeats = false;
    Task task;
  };

  TimerId addTimer(double seconds, bool repeats, Task task);
  void runPostedTasks();
  void fire(TimerId id);

  std::thread::id _thread = std::this_thread::get_id();
  double _time = 0;
  int _turnDepth = 0;
  std::mutex _postedMutex;
  std::vector<Task> _posted;
  std::vector<Timer> _timers;
  TimerId _lastTimer = 0;
};

}  // namespace tib
