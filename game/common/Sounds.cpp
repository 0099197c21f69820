/*
 * Plays effects through the shared sound engine, which is fetched for each sound and not kept
 * between calls.
 */
#include "game/common/Sounds.h"

#include "engine/world/sound/SimpleAudioEngine.h"

namespace tib {

SimpleAudioEngine& audio() { return *SimpleAudioEngine::sharedEngine(); }

uint32_t playEffect(std::string_view file, float pitch, float pan, float gain) {
  return audio().playEffect(file, pitch, pan, gain);
}

void playButtonSound() { playEffect("Button.caf", 1, 0.5f, 0.5f); }

}  // namespace tib
