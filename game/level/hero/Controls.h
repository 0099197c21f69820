#pragma once

#include "platform/host/Touch.h"

namespace tib {

struct Level;

void touchesBegan(Level& level, const TouchSet& touches);
void touchesMoved(Level& level, const TouchSet& touches);
void touchesEnded(Level& level, const TouchSet& touches);

void stopMovement(Level& level);
void stopTutPause(Level& level);

}  // namespace tib
