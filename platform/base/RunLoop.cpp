/*
 * Collects posted tasks and timers, and runs them as turns when the host calls `advance`. Posted
 * tasks go first, then the timers that were due when the call began. Only the posted list has a
 * mutex; timers, time and turn depth belong to the loop's thread.
 */
#include "platform/base/RunLoop.h"

#include <algorithm>
#include <future>
#include <utility>

#include "platform/base/ReleasePool.h"

namespace tib {

RunLoop& RunLoop::main() {
  static RunLoop loop;
  return loop;
}

void RunLoop::post(Task task) {
  const std::lock_guard lock(_postedMutex);
  _posted.push_back(std::move(task));
}

void RunLoop::postAndWait(Task task) {
  if (isCurrentThread()) return task();
  // std::function needs a copyable callable and packaged_task only moves, hence the shared
  // pointer. If `clear` drops the task, its broken promise still ends the wait.
  auto packaged = std::make_shared<std::packaged_task<void()>>(std::move(task));
  const std::future<void> done = packaged->get_future();
  post([packaged = std::move(packaged)] { (*packaged)(); });
  done.wait();
}

RunLoop::TimerId RunLoop::after(double seconds, Task task) {
  return addTimer(seconds, false, std::move(task));
}

RunLoop::TimerId RunLoop::every(double seconds, Task task) {
  return addTimer(seconds, true, std::move(task));
}

RunLoop::TimerId RunLoop::addTimer(double seconds, bool repeats, Task task) {
  _timers.push_back({++_lastTimer, _time + seconds, seconds, repeats, std::move(task)});
  return _lastTimer;
}

void RunLoop::cancel(TimerId id) {
  const auto timer = std::ranges::find(_timers, id, &Timer::id);
  if (timer == _timers.end()) return;
  // What the task holds may cancel other timers as it goes, so it goes after the list is whole again.
  const Task cancelled = std::move(timer->task);
  _timers.erase(timer);
}

void RunLoop::runTurn(const Task& task) {
  {
    // Declared before the pool, so the depth falls only once the pool has drained, even when the
    // task throws.
    struct Nesting {
      int& depth;
      ~Nesting() { --depth; }
    } const nesting{++_turnDepth};
    const ReleasePool pool;
    task();
  }
  if (_turnDepth == 0) turnEnded.send();
}

void RunLoop::advance(double seconds) {
  _time += seconds;
  // Holds ids rather than iterators, because tasks may add or cancel timers. Sorting puts equal
  // times in order of creation.
  std::vector<std::pair<double, TimerId>> due;
  for (const Timer& timer : _timers) {
    if (timer.due <= _time) due.emplace_back(timer.due, timer.id);
  }
  std::ranges::sort(due);

  runPostedTasks();
  for (const auto& [time, id] : due) fire(id);
}

void RunLoop::runPostedTasks() {
  std::unique_lock lock(_postedMutex);
  // Tasks posted from here on wait for the next `advance`.
  std::vector<Task> tasks = std::exchange(_posted, {});
  lock.unlock();
  for (Task& task : tasks) runTurn([&] { std::exchange(task, nullptr)(); });
}

void RunLoop::fire(TimerId id) {
  const auto timer = std::ranges::find(_timers, id, &Timer::id);
  if (timer == _timers.end()) return;
  // A copy, since the task may cancel its own timer.
  Task task = timer->task;
  if (timer->repeats) {
    timer->due += timer->interval;
    // With due 1, interval 1 and time 3.5, the next due time is 4.5, not 2.
    if (timer->due <= _time) timer->due = _time + timer->interval;
  } else {
    _timers.erase(timer);
  }
  runTurn([&] { std::exchange(task, nullptr)(); });
}

void RunLoop::clear() {
  const std::vector<Timer> timers = std::exchange(_timers, {});
  std::unique_lock lock(_postedMutex);
  const std::vector<Task> tasks = std::exchange(_posted, {});
  lock.unlock();
}

}  // namespace tib
