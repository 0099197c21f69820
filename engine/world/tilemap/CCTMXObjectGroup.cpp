/*
 * Finds objects by comparing their "name" entry as a value, in list order.
 */
#include "engine/world/tilemap/CCTMXObjectGroup.h"

#include <algorithm>

namespace tib {

const Value& CCTMXObjectGroup::objectNamed(std::string_view name) const {
  // Static, because the method returns a reference that must outlive the call.
  static const Value none;
  const Value wanted = name;
  const auto found =
      std::ranges::find_if(objects, [&](const Value& object) { return object["name"] == wanted; });
  return found == objects.end() ? none : *found;
}

}  // namespace tib
