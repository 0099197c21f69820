#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/Font.h"
#include "platform/media/TextStyle.h"

// Laying out and drawing UTF-8 text. Everything is in pixels, from the top left.

namespace tib {

inline constexpr Size unconstrained{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};

/// The lines that show in `box`: as many as fit its height, and at least one unless the text is empty.
std::vector<std::string> breakLines(std::string_view text, const Font& font, Size box, LineBreakMode mode);

Size measureText(std::string_view text, const Font& font, Size box = unconstrained,
                 LineBreakMode mode = LineBreakMode::wordWrap);

/// Paints over what `image` holds.
void drawText(Image& image, std::string_view text, const Font& font, Rect box, const TextStyle& style);

}  // namespace tib
