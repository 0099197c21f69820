/*
 * Posts work to a run loop and can wait for it; the form with an object bundles both into a holder
 * and uses the plain form.
 */
#include "engine/core/support/PerformBlock.h"

namespace tib {

void performBlock(RunLoop& thread, std::function<void()> block, bool waitUntilDone) {
  if (waitUntilDone) {
    thread.postAndWait(std::move(block));
  } else {
    thread.post(std::move(block));
  }
}

void performBlock(RunLoop& thread, CCObjectWith2Params::Block block, Object* object, bool waitUntilDone) {
  // Its Ref keeps the object alive until the block runs.
  Ref<CCObjectWith2Params> holder = allocate<CCObjectWith2Params>();
  holder->setBlock(std::move(block));
  holder->setParam(object);
  performBlock(
      thread, [holder = std::move(holder)] { holder->block()(holder->param()); }, waitUntilDone);
}

}  // namespace tib
