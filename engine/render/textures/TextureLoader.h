#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/host/GLContext.h"

namespace tib {

/// A serial queue on a thread of its own, with a GL context that shares its textures with the view's.
class TextureLoader {
public:
  /// Runs with the context current, unless it is told that there is none.
  using Job = std::function<void(bool hasContext)>;

  explicit TextureLoader(GLContext* context) : _context(context) {}
  ~TextureLoader() { finish(); }

  void add(Job job);
  /// Returns when all jobs have run.
  void finish();

private:
  /// Null when the queue is empty and finishing.
  Job waitForJob();
  void work();

  Ref<GLContext> _context;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Job> _jobs;
  bool _finishing = false;
  std::thread _thread;
};

}  // namespace tib
