/*
 * Reads a property list and lets only a dictionary through; any other kind, such as an array, is
 * reported and becomes null.
 */
#include "engine/render/sprites/ResourceDictionary.h"

#include "engine/render/files/CCFileUtils.h"
#include "platform/base/Log.h"
#include "platform/storage/PropertyList.h"

namespace tib {

Value readResourceDictionary(std::string_view file) {
  Value list = readPropertyList(CCFileUtils::sharedFileUtils()->fullPathForFilename(file));
  if (list.kind() == Value::Kind::map) return list;
  reportMissingResource(file);
  return {};
}

}  // namespace tib
