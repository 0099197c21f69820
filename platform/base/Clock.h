#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace tib {

/// A moment in calendar time.
struct Date {
  double secondsSince1970 = 0;

  /// The system's time, or the time set by `setCalendarClock`.
  static Date now();
  /// Reads "2026-01-05T12:00:00" as local time.
  static std::optional<Date> parse(std::string_view text);

  auto operator<=>(const Date&) const = default;
  Date operator+(double seconds) const { return {secondsSince1970 + seconds}; }
  Date operator-(double seconds) const { return {secondsSince1970 - seconds}; }
  /// In seconds.
  double operator-(Date earlier) const { return secondsSince1970 - earlier.secondsSince1970; }
};

/// A date as the local calendar shows it.
struct CalendarFields {
  int year = 1970;
  int month = 1;  ///< 1 to 12
  int day = 1;    ///< 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 5;  ///< 1 is Sunday
};

CalendarFields calendarFields(Date date);
/// Ignores the weekday. Fields out of their range carry over.
Date dateFromFields(const CalendarFields& fields);

/// Detaches `Date::now()` from the system: it starts at `now` and moves with the run loop's time.
/// With no date it follows the system again.
void setCalendarClock(std::optional<Date> now);

}  // namespace tib
