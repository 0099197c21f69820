#pragma once

#include "platform/services/sheets/Canvas.h"

// The pictures that stand in for advertisements.

namespace tib {

inline constexpr Size bannerSize{320, 50};
inline constexpr Size adCardSize{330, 176};

Image bannerPicture(double pixelsPerPoint);
/// Hills, over which a coin has hopped as far as `progress`, from 0 to 1.
void paintAdCard(Canvas& canvas, Rect box, std::string_view slogan, double progress);

}  // namespace tib
