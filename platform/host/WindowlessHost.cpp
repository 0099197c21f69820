#include "platform/host/WindowlessHost.h"

#include "platform/host/GL.h"

namespace tib {

WindowlessHost::WindowlessHost(const Device& device, bool blind) : Host(device), _blind(blind) {
  setGLDisplay(GLDisplay::surfaceless(blind));
  glDrawsNothing = blind;
}

WindowlessHost::~WindowlessHost() {
  shutDown();
  glDrawsNothing = false;
}

bool WindowlessHost::show(Compositor&, std::span<const Ref<Overlay>>, const PictureChanges&) {
  // As a window's would, each picture waits for the one before: else the driver would queue frames, and
  // the memory for them, up to a limit of its own.
  if (!_blind) glFinish();
  return true;
}

}  // namespace tib
