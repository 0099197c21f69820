/*
 * Keeps events and user properties in one shared record, dropping the oldest event once more than
 * 256 are held.
 */
#include "platform/services/Analytics.h"

namespace tib {

void logAnalyticsEvent(std::string_view name, ValueMap parameters) {
  auto& events = Analytics::shared().events;
  events.push_back({std::string(name), std::move(parameters)});
  if (events.size() > Analytics::eventsKept) events.pop_front();
}

void setAnalyticsUserProperty(std::string_view name, std::string_view value) {
  Analytics::shared().userProperties[std::string(name)] = value;
}

}  // namespace tib
