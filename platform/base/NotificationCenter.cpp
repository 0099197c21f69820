/*
 * Maps each name to a signal that the first observe or post creates.
 */
#include "platform/base/NotificationCenter.h"

namespace tib {

NotificationCenter& NotificationCenter::shared() {
  static NotificationCenter center;
  return center;
}

Subscription NotificationCenter::observe(std::string_view name,
                                         std::function<void(const Notification&)> observer) {
  return signalNamed(name).subscribe(std::move(observer));
}

void NotificationCenter::post(std::string_view name, Object* sender, Value info) {
  signalNamed(name).send({name, sender, std::move(info)});
}

Signal<const Notification&>& NotificationCenter::signalNamed(std::string_view name) {
  // Guards only the lookup, so handlers may observe or post themselves. The reference outlives the
  // lock because map nodes stay put.
  const std::lock_guard lock(_mutex);
  return _signals[std::string(name)];
}

}  // namespace tib
