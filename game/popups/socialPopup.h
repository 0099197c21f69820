#pragma once

#include "engine/core/nodes/CCLayer.h"
#include "platform/base/Log.h"

namespace tib {

/// The popup for sharing and inviting. No network is connected, so there never is one.
class socialPopup : public CCLayer {
public:
  static socialPopup* newsocialPopup(int type) {
    logProgress("open Social Popup mit Type : {}", type);
    return nullptr;
  }
};

}  // namespace tib
