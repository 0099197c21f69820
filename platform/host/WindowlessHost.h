#pragma once

#include "platform/host/Host.h"

namespace tib {

/// A host for tests and scripts. It needs no display, and its time passes only when it is told to refresh.
class WindowlessHost : public Host {
public:
  /// A blind host runs all the same GL calls but rasterises nothing, so its pixels mean nothing.
  /// Raises when there is no OpenGL driver.
  explicit WindowlessHost(const Device& device, bool blind = false);
  ~WindowlessHost() override;

  bool isBlind() const { return _blind; }

protected:
  bool show(Compositor& compositor, std::span<const Ref<Overlay>> overlays,
            const PictureChanges& changes) override;

private:
  bool _blind;
};

}  // namespace tib
