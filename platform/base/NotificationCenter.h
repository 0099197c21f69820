#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Signal.h"
#include "platform/base/Value.h"

namespace tib {

class Object;

struct Notification {
  std::string_view name;
  Object* sender = nullptr;
  Value info;
};

/// Named announcements between parties that do not know each other. Observers run at once, on the
/// thread that posts.
class NotificationCenter {
public:
  static NotificationCenter& shared();

  [[nodiscard]] Subscription observe(std::string_view name,
                                     std::function<void(const Notification&)> observer);
  void post(std::string_view name, Object* sender = nullptr, Value info = {});

private:
  Signal<const Notification&>& signalNamed(std::string_view name);

  std::mutex _mutex;
  std::map<std::string, Signal<const Notification&>> _signals;
};

}  // namespace tib
