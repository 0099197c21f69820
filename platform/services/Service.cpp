#include "platform/services/Service.h"

#include <utility>
#include <vector>

#include "platform/base/RunLoop.h"

namespace tib {
namespace {

std::vector<std::unique_ptr<ServiceBase>>& services() {
  // Services cancel their timers as they go, so the run loop has to be the older of the two.
  RunLoop::main();
  static std::vector<std::unique_ptr<ServiceBase>> all;
  return all;
}

}  // namespace

void ServiceBase::resetAll() { std::exchange(services(), {}); }

void ServiceBase::keep(std::unique_ptr<ServiceBase> service) { services().push_back(std::move(service)); }

void ServiceBase::later(std::function<void()> task) const {
  RunLoop::main().post(_lifetime.guard(std::move(task)));
}

}  // namespace tib
