/*
 * Runs jobs one after another, in the order they were added, on a thread that starts with the
 * first job. The mutex guards the queue and the finishing flag, and the condition variable wakes
 * the worker when either changes.
 */
#include "engine/render/textures/TextureLoader.h"

#include "engine/render/shaders/GLStateCache.h"

namespace tib {

void TextureLoader::add(Job job) {
  const std::lock_guard lock(_mutex);
  _jobs.push_back(std::move(job));
  _finishing = false;
  if (!_thread.joinable()) _thread = std::thread([this] { work(); });
  _changed.notify_one();
}

void TextureLoader::finish() {
  {
    const std::lock_guard lock(_mutex);
    _finishing = true;
    _changed.notify_one();
  }
  // Joined outside the lock, because the worker needs the mutex to drain the queue.
  if (_thread.joinable()) _thread.join();
}

TextureLoader::Job TextureLoader::waitForJob() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return _finishing || !_jobs.empty(); });
  // Finishing alone does not end the work: jobs still queued go first.
  if (_jobs.empty()) return nullptr;
  Job job = std::move(_jobs.front());
  _jobs.pop_front();
  return job;
}

void TextureLoader::work() {
  while (const Job job = waitForJob()) {
    const bool hasContext = _context && GLContext::setCurrent(_context);
    glCacheForgetTextures();
    job(hasContext);
    if (hasContext) GLContext::setCurrent(nullptr);
  }
}

}  // namespace tib
