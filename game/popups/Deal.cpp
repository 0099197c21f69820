/*
 * Names the deal's picture by calendar week, looks up price texts and runs the countdown to
 * midnight. The countdown reads the clock once, in `addTo`, and after that depends on its owner
 * calling `tick` once a second. Each tick rewrites the label and its shadow together, so the two
 * copies stay alike.
 */
#include "game/popups/Deal.h"

#include "game/common/Nodes.h"
#include "game/shell/Calendar.h"
#include "game/shell/Products.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr ccColor3B shadowColor{10, 10, 10};
constexpr int secondsPerDay = 86400;

}  // namespace

std::string dealPicture(std::string_view base, bool inGems) {
  const int week = weekOfYear(Date::now());
  logProgress("kCFCalendarUnitWeekOfYear {}", week);
  // The letter follows the week's remainder by three: week 10 leaves 1 and gives "B", so
  // "eventBottom" in gems becomes "eventBottomBGem.png".
  return fmt::format("{}{}{}.png", base, "ABC"[week % 3], inGems ? "Gem" : "");
}

std::string priceOf(std::string_view code) {
  return TibAppDelegate::shared()->getProductPrice(productIdentifier(code));
}

ShadowedText ShadowedText::addTo(CCNode& parent, std::string_view text, Point position, const Style& style) {
  const auto add = [&](Point offset, int64_t z) {
    return place(parent,
                 CCLabelTTF::labelWithString(text, "Helvetica-Bold", style.fontSize, style.box,
                                             TextAlignment::center, VerticalTextAlignment::center),
                 position + offset, z);
  };
  CCLabelTTF* shadow = add(style.shadowOffset, style.shadowZ);
  shadow->setColor(shadowColor);
  return {add({}, style.z), shadow};
}

void ShadowedText::setString(std::string_view text) const {
  label->setString(text);
  shadow->setString(text);
}

void DealCountdown::addTo(CCNode& parent, Point position, const ShadowedText::Style& style) {
  const CalendarFields now = calendarFields(Date::now());
  // At 22:30:15 this is 86400 - 81015 = 5385 seconds, which `text` shows as "1:29:45".
  timeLeftValue = std::max(secondsPerDay - (now.hour * 3600 + now.minute * 60 + now.second), 0);
  timeLeftLabel = ShadowedText::addTo(parent, text(), position, style);
}

void DealCountdown::tick() {
  // Stopping at zero keeps `isOver` true on later ticks, so both labels stay hidden.
  timeLeftValue = std::max(timeLeftValue - 1, 0);
  timeLeftLabel.setString(text());
  setVisible({timeLeftLabel.label, timeLeftLabel.shadow}, !isOver());
}

std::string DealCountdown::text() const {
  return fmt::format("{}:{:02}:{:02}", timeLeftValue / 3600, timeLeftValue / 60 % 60, timeLeftValue % 60);
}

}  // namespace tib
