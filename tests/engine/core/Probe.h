#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"

namespace tib {

using Journal = std::vector<std::string>;

/// An object that tells a test when it is called and when it dies.
class Probe : public Updatable {
public:
  ~Probe() override {
    if (onDeath) onDeath();
  }

  void update(double delta) override {
    if (onUpdate) onUpdate(delta);
  }

  void tick(double elapsed) { ticks.push_back(elapsed); }
  int compare(Probe* other) const { return (rank > other->rank) - (rank < other->rank); }

  int rank = 0;
  std::vector<double> ticks;
  std::function<void(double)> onUpdate;
  std::function<void()> onDeath;
};

}  // namespace tib
