#pragma once

#include <array>
#include <cstdint>

#include "platform/base/Object.h"

namespace tib {

class CCTexture2D;

/// Sends what is drawn between `beforeRender` and `afterRender` into a texture.
class CCGrabber : public Object {
public:
  bool init();
  ~CCGrabber() override;

  /// Raises an `Exception` for a texture into which GL cannot draw.
  void grab(const CCTexture2D* texture);
  /// Also clears the texture.
  void beforeRender(const CCTexture2D*);
  void afterRender(const CCTexture2D*);

private:
  void bindFramebuffer();

  uint32_t _FBO = 0;
  int _oldFBO = 0;
  std::array<float, 4> _oldClearColor{};
};

}  // namespace tib
