/*
 * Keeps the fixed table of devices and, apart from it, a copy of the one in use. Pointers from
 * named lead into the table and stay valid, while current refers to a single object that
 * setCurrent overwrites, so a reference kept from it shows the new device.
 */
#include "platform/host/Device.h"

#include <algorithm>

namespace tib {
namespace {

// A model that the game does not know counts as a fast one.
constexpr Device devices[] = {
    {"phone", InterfaceIdiom::phone, {568, 320}, 2, "phone", "12.4"},
    {"phone-small", InterfaceIdiom::phone, {480, 320}, 1, "iPhone2,1", "12.4"},
    {"phone-large", InterfaceIdiom::phone, {667, 375}, 2, "phone-large", "12.4"},
    {"phone-wide", InterfaceIdiom::phone, {812, 375}, 3, "phone-wide", "12.4"},
    {"tablet", InterfaceIdiom::tablet, {1024, 768}, 1, "iPad2,1", "12.4"},
    {"tablet-hd", InterfaceIdiom::tablet, {1024, 768}, 2, "tablet-hd", "12.4"},
};

Device currentDevice = devices[0];

}  // namespace

std::span<const Device> Device::all() { return devices; }

// Matches the whole name, case included.
const Device* Device::named(std::string_view name) {
  const Device* found = std::ranges::find(devices, name, &Device::name);
  return found == std::end(devices) ? nullptr : found;
}

const Device& Device::current() { return currentDevice; }

void Device::setCurrent(const Device& device) { currentDevice = device; }

}  // namespace tib
