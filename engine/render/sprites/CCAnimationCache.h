#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprites/CCAnimation.h"

namespace tib {

/// Keeps animations by name, and reads them from animation lists.
class CCAnimationCache : public Object {
public:
  static CCAnimationCache* sharedAnimationCache();
  static void purgeSharedAnimationCache();

  bool init() { return true; }
  std::string description() const override;

  void addAnimation(CCAnimation* animation, std::string_view name);
  void removeAnimationByName(std::string_view name);
  CCAnimation* animationByName(std::string_view name) const;

  /// Both load the sheets that the list names, and always add to the shared cache.
  static void addAnimationsWithDictionary(const Value& list);
  static void addAnimationsWithFile(std::string_view file);

private:
  std::map<std::string, Ref<CCAnimation>, std::less<>> _animations;
};

}  // namespace tib
