#pragma once

#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/services/Service.h"

namespace tib {

struct LocalNotification {
  std::string alertBody;
  Date fireDate;
  bool playsSound = true;
  int badgeNumber = 1;
  ValueMap userInfo{};
};

/// The application's reminders and badge. They are recorded, and never delivered.
struct LocalNotifications : Service<LocalNotifications> {
  void schedule(LocalNotification notification) { scheduled.push_back(std::move(notification)); }
  void cancelAll() { scheduled.clear(); }
  /// For badge, sound and alert.
  void requestPermission() { permissionRequested = true; }
  void registerForRemoteNotifications() { registeredForRemote = true; }

  std::vector<LocalNotification> scheduled;
  int badgeNumber = 0;
  bool permissionRequested = false;
  bool registeredForRemote = false;
};

}  // namespace tib
