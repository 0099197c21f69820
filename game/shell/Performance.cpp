// The device's performance class.

#include <algorithm>

#include "game/shell/GameCenterManager.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"

namespace tib {
namespace {

struct PerformanceClass {
  int number = 0;
  std::string_view name;
  std::vector<std::string_view> models;
};

// Models are compared as whole strings: "iPhone2,1" is middle. A model in none of the lists counts
// as very strong, so newer devices need no entry, while a weak one must be listed.
PerformanceClass classOf(std::string_view model) {
  const PerformanceClass classes[] = {
      {performance::weak, "Weak", {"iPhone1,1", "iPhone1,2"}},
      {performance::middle, "Middle", {"iPod1,1", "iPod2,1", "iPod1,2", "iPhone2,1", "iPad1,1"}},
      {performance::strong,
       "Strong",
       {"iPad3,1", "iPad3,2", "iPad3,3", "iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4", "iPad2,5", "iPhone3,1",
        "iPhone3,3", "iPhone3,2"}},
      {performance::slowest, "richtig mies", {"iPod4,1"}},
  };
  for (const PerformanceClass& each : classes) {
    if (std::ranges::count(each.models, model) > 0) return each;
  }
  return {performance::veryStrong, "Very Strong", {}};
}

// Stays 0 until initPerfromance has run, so Performance() is meaningful only after it.
int currentClass = 0;

}  // namespace

int GameCenterManager::initPerfromance() {
  const std::string_view model = Device::current().model;
  const PerformanceClass found = classOf(model);
  // Pads an empty text with dashes to a width of 48, which draws a rule in the log.
  logProgress("{:-<48}", "");
  logProgress("Device - {} , {}", model, found.name);
  logProgress("{:-<48}", "");
  return currentClass = found.number;
}

int GameCenterManager::Performance() { return currentClass; }

}  // namespace tib
