#include "platform/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "platform/base/Numbers.h"
#include "platform/base/RunLoop.h"

namespace tib {
namespace {

// The calendar time at which the run loop's time was 0, while the clock is set.
std::optional<Date> virtualOrigin;

// About 30,000 years: a damaged save may hold any date, but the C library cannot name them all.
constexpr double furthestDate = 1e12;

CalendarFields fieldsOf(const std::tm& t) {
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday + 1};
}

}  // namespace

Date Date::now() {
  if (virtualOrigin) return *virtualOrigin + RunLoop::main().time();
  return {std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

std::optional<Date> Date::parse(std::string_view text) {
  const std::string terminated(text);
  std::tm fields{};
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  if (!rest || *rest) return std::nullopt;
  return dateFromFields(fieldsOf(fields));
}

CalendarFields calendarFields(Date date) {
  const auto seconds =
      truncated<std::time_t>(std::floor(std::clamp(date.secondsSince1970, -furthestDate, furthestDate)));
  std::tm local{};
  localtime_r(&seconds, &local);
  return fieldsOf(local);
}

Date dateFromFields(const CalendarFields& fields) {
  std::tm local{};
  local.tm_year = fields.year - 1900;
  local.tm_mon = fields.month - 1;
  local.tm_mday = fields.day;
  local.tm_hour = fields.hour;
  local.tm_min = fields.minute;
  local.tm_sec = fields.second;
  local.tm_isdst = -1;
  return {static_cast<double>(std::mktime(&local))};
}

void setCalendarClock(std::optional<Date> now) {
  virtualOrigin = now ? std::optional(*now - RunLoop::main().time()) : std::nullopt;
}

}  // namespace tib
