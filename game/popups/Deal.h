#pragma once

#include <string>
#include <string_view>

#include "engine/render/labels/CCLabelTTF.h"

// What the deal's popup and the coin shop's deal bar share.

namespace tib {

inline constexpr std::string_view dealCode = "32";

/// This week's picture: "eventBottom" gives "eventBottomA.png" to "eventBottomCGem.png".
std::string dealPicture(std::string_view base, bool inGems);
/// The store's price of a product code, as text.
std::string priceOf(std::string_view code);

/// Bold white text over a dark copy of itself.
struct ShadowedText {
  struct Style {
    double fontSize = 0;
    Point shadowOffset;
    int64_t z = 12;
    int64_t shadowZ = 11;
    Size box{};  ///< In which the text is centred, if any.
  };

  static ShadowedText addTo(CCNode& parent, std::string_view text, Point position, const Style& style);
  void setString(std::string_view text) const;

  Ref<CCLabelTTF> label;
  Ref<CCLabelTTF> shadow;
};

/// The time until midnight, when the day's deal ends.
class DealCountdown {
public:
  void addTo(CCNode& parent, Point position, const ShadowedText::Style& style);
  /// One second has passed. The text goes when the last one has.
  void tick();
  bool isOver() const { return timeLeftValue == 0; }

private:
  std::string text() const;

  int timeLeftValue = 0;  ///< Seconds.
  ShadowedText timeLeftLabel;
};

}  // namespace tib
