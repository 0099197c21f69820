#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/base/Value.h"

namespace tib {

class SaveFile;

/// The thread that takes the save store's changes to the disk. Batches that wait are merged and never
/// split, so the file always holds the state after some whole batch.
class SaveWriter {
public:
  explicit SaveWriter(std::unique_ptr<SaveFile> file);
  /// Drops what `flush` has not seen to.
  ~SaveWriter();

  /// Never waits for the disk. A null value removes its key.
  void submit(ValueMap changes);
  /// Waits until all that was submitted has been written, or has failed once more.
  bool flush();
  /// The reason, once for each unbroken run of failures.
  std::optional<std::string> takeFailure();

private:
  void run();
  void writePending(std::unique_lock<std::mutex>& lock);

  std::unique_ptr<SaveFile> _file;
  std::mutex _mutex;
  std::condition_variable _changed;
  ValueMap _pending;
  std::optional<std::string> _unreportedFailure;
  bool _isWriting = false;
  bool _isFailing = false;
  bool _flushRequested = false;
  bool _stopRequested = false;
  std::thread _thread;
};

}  // namespace tib
