/*
 * Counts references and live objects, and builds the names used in descriptions and errors. An
 * object starts with a count of zero, and the release that takes it from 1 to 0 deletes it, on
 * whichever thread that happens.
 */
#include "platform/base/Object.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

#include "platform/base/Exception.h"

namespace tib {
namespace {

std::atomic<long> liveObjects{0};

// A destructor may hold its own object for a moment; from this count it never reaches zero again.
constexpr int dyingCount = 1 << 30;

}  // namespace

Object::Object() { ++liveObjects; }

Object::~Object() { --liveObjects; }

void Object::release() const {
  // fetch_sub answers the count before the decrement. Acquire-release ordering lets the destructor
  // see what other owners wrote.
  if (_retainCount.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  _retainCount.store(dyingCount, std::memory_order_relaxed);
  delete this;
}

std::string Object::className() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : mangled;
  // Searching back from the first '<' spares template arguments: "tib::Box<tib::Point>" becomes
  // "Box<tib::Point>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string Object::classAndAddress() const {
  return fmt::format("{} = {}", className(), static_cast<const void*>(this));
}

std::string Object::description() const { return fmt::format("<{}>", classAndAddress()); }

void Object::setValueForKey(float, std::string_view key) {
  throw Exception("UnknownKey", fmt::format("{} has no numeric property \"{}\"", className(), key));
}

long Object::liveCount() { return liveObjects; }

}  // namespace tib
