/*
 * Turns the two saved switches into volumes: effects get 1, music only 0.3, and 0 means off.
 */
#include "game/menu/title/Volumes.h"

#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Sounds.h"

namespace tib {

void applyMenuVolumes() {
  audio().setEffectsVolume(key::sound.asBool() ? 1 : 0);
  audio().setBackgroundMusicVolume(key::music.asBool() ? 0.3f : 0);
}

}  // namespace tib
