/*
 * Stores reminders as a list of maps under one key of the save store. Scheduling appends a map,
 * cancelling drops the whole key, and reading turns the maps back into structs. The field names
 * are written in one method and read in another, so both have to change together.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/storage/SaveStore.h"

namespace tib {
namespace {

constexpr std::string_view scheduledKey = "notifications.scheduled";

}  // namespace

void LocalNotifications::schedule(const LocalNotification& notification) {
  ValueArray entries = SaveStore::standard().value(scheduledKey).asArray();
  entries.emplace_back(ValueMap{{"alertBody", notification.alertBody},
                                {"fireDate", notification.fireDate},
                                {"playsSound", notification.playsSound},
                                {"badgeNumber", notification.badgeNumber},
                                {"userInfo", notification.userInfo}});
  SaveStore::standard().set(scheduledKey, std::move(entries));
}

void LocalNotifications::cancelAll() { SaveStore::standard().remove(scheduledKey); }

std::vector<LocalNotification> LocalNotifications::scheduled() const {
  std::vector<LocalNotification> notifications;
  const Date now = Date::now();
  for (const Value& entry : SaveStore::standard().value(scheduledKey).asArray()) {
    // An entry without a readable date takes the current time and is dropped by the next test,
    // like one already due. Skipping leaves the saved list as it is.
    const Date fireDate = entry["fireDate"].asDate().value_or(now);
    if (fireDate <= now) continue;
    notifications.push_back({.alertBody = entry["alertBody"].asText(),
                             .fireDate = fireDate,
                             .playsSound = entry["playsSound"].asBool(),
                             .badgeNumber = entry["badgeNumber"].asInt(),
                             .userInfo = entry["userInfo"].asMap()});
  }
  return notifications;
}

}  // namespace tib
