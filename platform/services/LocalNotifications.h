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

/// The application's reminders and badge. Reminders are never delivered; those still to come are kept in the
/// save store, so that they outlive the process as the system's do.
struct LocalNotifications : Service<LocalNotifications> {
  void schedule(const LocalNotification& notification);
  void cancelAll();
  /// Those whose time has not come yet, in the order they were scheduled.
  std::vector<LocalNotification> scheduled() const;
  /// For badge, sound and alert.
  void requestPermission() { permissionRequested = true; }
  void registerForRemoteNotifications() { registeredForRemote = true; }

  int badgeNumber = 0;
  bool permissionRequested = false;
  bool registeredForRemote = false;
};

}  // namespace tib
