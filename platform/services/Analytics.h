#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/base/Value.h"
#include "platform/services/Service.h"

namespace tib {

/// The analytics client. It keeps what it is told in memory, and nothing leaves the machine.
struct Analytics : Service<Analytics> {
  struct Event {
    std::string name;
    ValueMap parameters;
  };

  static constexpr size_t eventsKept = 256;

  bool configured = false;
  /// Whether a real client would pass anything on. The record here is kept either way.
  bool collectionEnabled = true;
  std::deque<Event> events;
  ValueMap userProperties;
};

void logAnalyticsEvent(std::string_view name, ValueMap parameters = {});
void setAnalyticsUserProperty(std::string_view name, std::string_view value);

}  // namespace tib
