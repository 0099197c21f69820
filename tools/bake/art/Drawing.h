// Turns markup with parts, expressions, loops and labels into plain SVG.
#pragma once

#include "tools/bake/art/Scope.h"

namespace tib::bake {

// The SVG elements that the children of `root` stand for. Throws SourceError.
std::string expandDrawing(const Element& root, Scope scope);

}  // namespace tib::bake
