/*
 * Runs operations on threads of their own and keeps their futures in one shared list, so that a
 * later call can wait for those still running.
 */
#include "engine/world/sound/CDOperation.h"

#include <future>
#include <vector>

#include "platform/base/Ref.h"

namespace tib {
namespace {

std::mutex runningMutex;

/// Destroying one of these waits for its thread.
std::vector<std::future<void>>& running() {
  static std::vector<std::future<void>> operations;
  return operations;
}

bool isFinished(const std::future<void>& operation) {
  return operation.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void CDOperation::startInBackground() {
  const std::lock_guard lock(runningMutex);
  std::erase_if(running(), isFinished);
  running().push_back(std::async(std::launch::async, [held = Ref(this)]() mutable {
    const ReleasePool pool;
    // Moved out of the closure, so the reference goes when this thread is done, not when the
    // future is dropped.
    const Ref<CDOperation> operation = std::move(held);
    operation->main();
  }));
}

void CDOperation::waitUntilAllAreFinished() {
  // Declared before the lock and so destroyed after it: the waiting happens with the mutex free.
  std::vector<std::future<void>> operations;
  const std::lock_guard lock(runningMutex);
  operations.swap(running());
}

}  // namespace tib
