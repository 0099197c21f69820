#pragma once

#include <functional>

#include "tests/support/EngineTest.h"

namespace tib {

/// For code that is called from a node's `draw`.
class DrawingTest : public EngineTest {
protected:
  /// Runs one frame in which nothing but `draw` draws.
  void drawFrame(std::function<void()> draw) {
    auto* node = add(create<Painter>());
    node->paint = std::move(draw);
    runFrames();
    node->removeFromParent();
  }

private:
  struct Painter : CCNode {
    void draw() override { paint(); }
    std::function<void()> paint;
  };
};

}  // namespace tib
