#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "platform/base/RunLoop.h"

// How a loader in the background hands its GL work to the thread that draws.

namespace tib {

/// Carries a block and its argument to another thread.
class CCObjectWith2Params : public Object {
public:
  using Block = std::function<void(Object*)>;

  const Block& block() const { return _block; }
  void setBlock(Block block) { _block = std::move(block); }
  Object* param() const { return _param; }
  void setParam(Object* param) { _param = param; }

private:
  Block _block;
  Ref<Object> _param;
};

/// Runs `block` on a later turn of `thread`. A thread that waits for itself runs it at once.
void performBlock(RunLoop& thread, std::function<void()> block, bool waitUntilDone = false);
void performBlock(RunLoop& thread, CCObjectWith2Params::Block block, Object* object, bool waitUntilDone);

}  // namespace tib
