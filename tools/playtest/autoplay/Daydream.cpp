/*
 * Forks the running game, lets the child process run the body, and blocks the parent until the
 * child exits. Results come back as the exit status, or through memory from mapSharedMemory that
 * was mapped before the fork, since both processes then see the same pages.
 */
#include "tools/playtest/autoplay/Daydream.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Sounds.h"
#include "platform/host/GLContext.h"
#include "platform/storage/SaveStore.h"
#include "tools/playtest/Playtest.h"

namespace tib {
namespace {

// Set only in a child, so a daydream started within a daydream leaves the GL context alone.
bool isDreaming = false;

[[noreturn]] void dream(const std::function<void()>& body) {
  isDreaming = true;
  SaveStore::standard().abandonFile();
  audio().setEnabled(false);
  CCDirector::sharedDirector()->runningScene()->setVisible(false);
  try {
    body();
  } catch (const std::exception& error) {
    logError("{}", error.what());
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

}  // namespace

bool daydream(Playtest& playtest, const std::function<void()>& body) {
  // The driver's threads do not live on in a copy. With no context current, its GL calls do nothing.
  if (!isDreaming) playtest.host().glDisplay().makeCurrent(nullptr);
  const pid_t copy = fork();
  if (copy == 0) dream(body);
  int status = EXIT_FAILURE;
  // A signal can interrupt the wait, so it is repeated. If the fork fails, the loop is skipped and
  // status still holds EXIT_FAILURE, which answers false.
  while (copy > 0 && waitpid(copy, &status, 0) < 0 && errno == EINTR) {
  }
  if (!isDreaming) {
    const Ref<GLContext> context = GLContext::current();
    GLContext::setCurrent(nullptr);
    GLContext::setCurrent(context);
  }
  return status == 0;
}

void* mapSharedMemory(size_t bytes) {
  void* memory =
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return memory;
}

void unmapSharedMemory(void* memory, size_t bytes) { munmap(memory, bytes); }

}  // namespace tib
