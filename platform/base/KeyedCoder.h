#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"

namespace tib {

/// An archive in memory: objects kept under keys.
class KeyedCoder {
public:
  void encodeObject(Object* object, std::string_view key) { _objects[std::string(key)] = object; }

  /// Null when nothing was encoded under `key`.
  Object* decodeObjectForKey(std::string_view key) const {
    const auto found = _objects.find(key);
    return found == _objects.end() ? nullptr : found->second.get();
  }

private:
  std::map<std::string, Ref<Object>, std::less<>> _objects;
};

}  // namespace tib
