/*
 * Passes the group's mute and enabled flags on to its members, when they join and whenever a flag
 * changes.
 */
#include "engine/world/sound/CDAudioInterruptTargetGroup.h"

namespace tib {

void CDAudioInterruptTargetGroup::add(Member member) {
  member.controls->setMute(_mute);
  member.controls->setEnabled(_enabled);
  _children.push_back(std::move(member));
}

void CDAudioInterruptTargetGroup::removeAudioInterruptTarget(const Object* target) {
  // Matches by identity, so a target added twice loses both entries; an unknown one changes
  // nothing.
  std::erase_if(_children, [&](const Member& member) { return member.object == target; });
}

void CDAudioInterruptTargetGroup::muteChanged() {
  for (const Member& member : _children) member.controls->setMute(_mute);
}

void CDAudioInterruptTargetGroup::enabledChanged() {
  for (const Member& member : _children) member.controls->setEnabled(_enabled);
}

}  // namespace tib
