#pragma once

#include "platform/base/Geometry.h"

// Single lines in one colour, for a node's `draw`.

namespace tib {

void primitivesShaderInit();
void primitivesShaderFree();
/// Each 0 to 1.
void setDrawColor(float red, float green, float blue, float alpha);
void drawLine(Point from, Point to);

}  // namespace tib
