#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/Value.h"

namespace tib {

/// The record of one object group of a map. The file reader fills in its name and offset only.
class CCTMXObjectGroup : public Object {
public:
  /// The first object whose "name" it is. This and `propertyNamed` answer a null value when there is none.
  const Value& objectNamed(std::string_view name) const;
  const Value& propertyNamed(std::string_view name) const { return properties[name]; }

  std::string groupName;
  Point positionOffset;  ///< In pixels.
  ValueArray objects;    ///< Maps of texts.
  Value properties = ValueMap();
};

}  // namespace tib
