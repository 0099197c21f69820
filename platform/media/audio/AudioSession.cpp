/*
 * Holds one process-wide record of sound category and activity, with surroundings that can make
 * activation fail or replace sleeping, and posts interruptions as notifications.
 */
#include "platform/media/audio/AudioSession.h"

#include <thread>

#include "platform/base/NotificationCenter.h"

namespace tib {

AudioSession& AudioSession::shared() {
  static AudioSession session;
  return session;
}

bool AudioSession::setCategory(Category category) {
  _category = category;
  return true;
}

bool AudioSession::setActive(bool active) {
  // With activationsToRefuse at 2, two activations fail and leave the state as it was, and the
  // third works; deactivating is never refused.
  if (active && surroundings.activationsToRefuse > 0) {
    --surroundings.activationsToRefuse;
    return false;
  }
  _active = active;
  return true;
}

void AudioSession::sleep(double seconds) const {
  if (surroundings.sleep) return surroundings.sleep(seconds);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void AudioSession::postInterruption(uint64_t type, uint64_t options) const {
  NotificationCenter::shared().post(interruptionNotification, nullptr,
                                    ValueMap{{interruptionTypeKey, type}, {interruptionOptionsKey, options}});
}

}  // namespace tib
