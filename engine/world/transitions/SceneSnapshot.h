#pragma once

namespace tib {

class CCNode;
class CCRenderTexture;

/// A still of `scene` on black of the given alpha, placed to cover the window. Null when no texture can be
/// that large.
CCRenderTexture* snapshotOf(CCNode& scene, float backgroundAlpha);

}  // namespace tib
