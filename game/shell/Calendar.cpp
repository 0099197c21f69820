/*
 * Numbers the days and weeks of a year from 1 by calendar arithmetic.
 */
#include "game/shell/Calendar.h"

#include <chrono>

namespace tib {

int dayOfYear(Date date) {
  using namespace std::chrono;
  const CalendarFields fields = calendarFields(date);
  const sys_days today = year(fields.year) / fields.month / fields.day;
  return static_cast<int>((today - sys_days(year(fields.year) / January / 1)).count()) + 1;
}

int weekOfYear(Date date) {
  constexpr int daysPerWeek = 7;
  CalendarFields saturday = calendarFields(date);
  // Moves on to the Saturday that closes the week, so late December can count as week 1.
  saturday.day += daysPerWeek - saturday.weekday;
  saturday.hour = 12;
  return (dayOfYear(dateFromFields(saturday)) - 1) / daysPerWeek + 1;
}

}  // namespace tib
