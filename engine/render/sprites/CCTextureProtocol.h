#pragma once

#include "engine/core/support/Types.h"

namespace tib {

class CCTexture2D;

/// A node that draws from one texture, with one pair of blend factors.
class CCTextureProtocol {
public:
  virtual CCTexture2D* texture() const = 0;
  virtual void setTexture(CCTexture2D* texture) = 0;
  virtual ccBlendFunc blendFunc() const = 0;
  virtual void setBlendFunc(ccBlendFunc blend) = 0;

protected:
  ~CCTextureProtocol() = default;
};

}  // namespace tib
