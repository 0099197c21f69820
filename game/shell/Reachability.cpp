/*
 * Answers whether a route exists by reading the flag word of the shared `Network` afresh at each
 * question. The factories differ only in `localWiFiRef`, which picks the rule that judges the
 * flags; the address they pass along is dropped. A notifier turns each network change into a
 * notification that carries the object.
 */
#include "game/shell/Reachability.h"

#include "platform/base/NotificationCenter.h"
#include "platform/services/Network.h"

namespace tib {
namespace {

constexpr uint32_t defaultRoute = 0;
constexpr uint32_t linkLocalNetwork = 0xa9fe0000;  // 169.254.0.0

}  // namespace

Reachability* Reachability::reachabilityWithHostName(std::string_view hostName) {
  return hostName.empty() ? nullptr : reachabilityForInternetConnection();
}

Reachability* Reachability::reachabilityWithAddress(uint32_t /*address*/) {
  // `Network` has one answer for every host.
  return create<Reachability>();
}

Reachability* Reachability::reachabilityForInternetConnection() {
  return reachabilityWithAddress(defaultRoute);
}

Reachability* Reachability::reachabilityForLocalWiFi() {
  Reachability* reachability = reachabilityWithAddress(linkLocalNetwork);
  reachability->localWiFiRef = true;
  return reachability;
}

NetworkStatus Reachability::currentReachabilityStatus() const {
  // With no flags to read the word is 0, which lacks the reachable bit, so both rules answer
  // NotReachable.
  const uint32_t flags = Network::shared().flags().value_or(0);
  return localWiFiRef ? localWiFiStatusForFlags(flags) : networkStatusForFlags(flags);
}

bool Reachability::connectionRequired() const {
  return Network::shared().flags().value_or(0) & routeFlag::connectionRequired;
}

NetworkStatus Reachability::localWiFiStatusForFlags(uint32_t flags) {
  return flags & routeFlag::reachable && flags & routeFlag::isDirect ? Reachable : NotReachable;
}

NetworkStatus Reachability::networkStatusForFlags(uint32_t flags) {
  using namespace routeFlag;
  // A route that still needs a connection is usable if it comes up by itself. Reachable,
  // connectionRequired and connectionOnDemand together give Reachable; add interventionRequired
  // and the answer is NotReachable, unless the cellular flag is set.
  const bool connectsItself =
      flags & (connectionOnDemand | connectionOnTraffic) && !(flags & interventionRequired);
  const bool isUsable = !(flags & routeFlag::connectionRequired) || connectsItself || flags & cellular;
  return flags & reachable && isUsable ? Reachable : NotReachable;
}

bool Reachability::startNotifier() {
  // The callback holds a bare `this`, so the subscription is kept in a member and goes with the
  // object.
  _notifier = Network::shared().changed.subscribe(
      [this] { NotificationCenter::shared().post(kReachabilityChangedNotification, this); });
  return true;
}

bool internetIsReachable() {
  return Reachability::reachabilityForInternetConnection()->currentReachabilityStatus() == Reachable;
}

}  // namespace tib
