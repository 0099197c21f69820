#pragma once

#include <vector>

#include "engine/world/sound/CDAudioProtocols.h"
#include "platform/base/Ref.h"

namespace tib {

/// Holds sound objects that are muted and enabled together.
class CDAudioInterruptTargetGroup : public Object, public CDAudioInterruptProtocol {
public:
  bool init() { return true; }

  /// The new member takes on the group's flags at once.
  template <class Target>
  void addAudioInterruptTarget(Target* target) {
    add({target, target});
  }
  void removeAudioInterruptTarget(const Object* target);

private:
  struct Member {
    Ref<Object> object;
    CDAudioInterruptProtocol* controls = nullptr;
  };

  void add(Member member);
  void muteChanged() override;
  void enabledChanged() override;

  std::vector<Member> _children;
};

}  // namespace tib
