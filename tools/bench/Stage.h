#pragma once

#include "engine/core/nodes/CCScene.h"
#include "platform/host/WindowlessHost.h"

namespace tib {

/// The engine as the game sets it up, on the default phone, running an empty scene for one benchmark. It
/// rasterises unless the environment has GALLIUM_NOOP=true.
class Stage {
public:
  Stage();
  ~Stage();

  CCScene* scene() const;
  /// One whole frame of the director.
  void runFrame() { _host.refresh(); }

private:
  WindowlessHost _host;
  ReleasePool _pool;
};

}  // namespace tib
