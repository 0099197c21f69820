/*
 * Writes merged changes to the save file on a thread of its own. One mutex guards the shared
 * state, and one condition variable serves both ways: `submit`, `flush` and the destructor wake
 * `run`, which wakes a waiting `flush` after each write. A failed batch returns to `_pending` and
 * is tried again.
 */
#include "platform/storage/SaveWriter.h"

#include <chrono>
#include <utility>

#include "platform/storage/SaveFile.h"

namespace tib {
namespace {

/// Keeps a key that changes in every frame from wearing the disk, and paces the retries of a failed write.
constexpr std::chrono::milliseconds restBetweenWrites{250};

}  // namespace

// `_thread` is declared last, so all that `run` uses exists before the thread starts.
SaveWriter::SaveWriter(std::unique_ptr<SaveFile> file) : _file(std::move(file)), _thread([this] { run(); }) {}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard lock(_mutex);
    _stopRequested = true;
  }
  _changed.notify_all();
  _thread.join();
}

void SaveWriter::submit(ValueMap changes) {
  const std::lock_guard lock(_mutex);
  for (auto& [key, value] : changes) _pending.insert_or_assign(key, std::move(value));
  _changed.notify_all();
}

bool SaveWriter::flush() {
  std::unique_lock lock(_mutex);
  if (!_pending.empty()) _flushRequested = true;
  _changed.notify_all();
  // The request is cleared and `_isWriting` set under one lock, so no gap lets this wait end
  // before the write does.
  _changed.wait(lock, [this] { return !_flushRequested && !_isWriting; });
  return _pending.empty();
}

std::optional<std::string> SaveWriter::takeFailure() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_unreportedFailure, std::nullopt);
}

void SaveWriter::run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _changed.wait(lock, [this] { return _stopRequested || !_pending.empty(); });
    if (_stopRequested) return;
    writePending(lock);
    _changed.notify_all();
    // A stop or a flush cuts the rest short; a mere `submit` does not.
    _changed.wait_for(lock, restBetweenWrites, [this] { return _stopRequested || _flushRequested; });
  }
}

void SaveWriter::writePending(std::unique_lock<std::mutex>& lock) {
  ValueMap batch = std::exchange(_pending, {});
  _flushRequested = false;
  _isWriting = true;
  lock.unlock();
  const std::optional<std::string> failure = _file->write(batch);
  if (!failure) batch.clear();
  lock.lock();
  _isWriting = false;

  // Merging leaves alone the keys that have had a newer value meanwhile.
  _pending.merge(batch);
  if (failure && !_isFailing) _unreportedFailure = failure;
  _isFailing = failure.has_value();
}

}  // namespace tib
