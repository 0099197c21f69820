#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/Ref.h"
#include "platform/base/Signal.h"

namespace tib {

/// Wi-Fi and the cellular network are not told apart.
enum NetworkStatus : int32_t { NotReachable = 0, Reachable = 1 };

inline constexpr std::string_view kReachabilityChangedNotification =
    "kNetworkReachabilityChangedNotification";

/// Tells whether the internet, a host or the local network can be reached.
class Reachability : public Object {
public:
  /// Null for an empty name.
  static Reachability* reachabilityWithHostName(std::string_view hostName);
  /// An IPv4 address, highest byte first.
  static Reachability* reachabilityWithAddress(uint32_t address);
  static Reachability* reachabilityForInternetConnection();
  static Reachability* reachabilityForLocalWiFi();

  bool init() { return true; }

  NetworkStatus currentReachabilityStatus() const;
  bool connectionRequired() const;
  static NetworkStatus localWiFiStatusForFlags(uint32_t flags);
  static NetworkStatus networkStatusForFlags(uint32_t flags);

  /// From now on every change posts `kReachabilityChangedNotification`.
  bool startNotifier();
  void stopNotifier() { _notifier = nullptr; }

private:
  bool localWiFiRef = false;
  Subscription _notifier;
};

/// The one question that most screens ask.
bool internetIsReachable();

}  // namespace tib
