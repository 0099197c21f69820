#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/Signal.h"
#include "platform/services/Service.h"

namespace tib {

namespace routeFlag {
inline constexpr uint32_t reachable = 0x2;
inline constexpr uint32_t connectionRequired = 0x4;
inline constexpr uint32_t connectionOnTraffic = 0x8;
inline constexpr uint32_t interventionRequired = 0x10;
inline constexpr uint32_t connectionOnDemand = 0x20;
inline constexpr uint32_t isDirect = 0x20000;
inline constexpr uint32_t cellular = 0x40000;
}  // namespace routeFlag

/// How any host can be reached. No packet is sent: it says "reachable" unless it is told otherwise.
class Network : public Service<Network> {
public:
  /// Nothing when they cannot be read.
  std::optional<uint32_t> flags() const { return _flags; }
  void setFlags(std::optional<uint32_t> flags) {
    _flags = flags;
    later([this] { changed.send(); });
  }

  Signal<> changed;

private:
  std::optional<uint32_t> _flags = routeFlag::reachable | routeFlag::isDirect;
};

}  // namespace tib
