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

void WindowlessHost::show(Compositor&, std::span<const Ref<Overlay>>) {
  // Without this the driver would queue frames without end.
  if (!_blind) glFlush();
}

}  // namespace tib
