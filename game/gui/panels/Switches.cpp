/*
 * Handles the switches for sound, music and automatic pause. Each push flips the stored setting
 * and then picks the button's picture from what is stored, so picture and setting agree.
 */
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/gui/Widgets.h"
#include "game/gui/panels/Panels.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

// Returns the new state, read back from the store.
bool flip(SaveKey setting) {
  setting.set(!setting.asBool());
  return setting.asBool();
}

void clickSwitch(const Gui& gui) { playEffect(gui.dusk() ? "ButtonSound.caf" : "Button.caf"); }

}  // namespace

std::string soundPicture(const Gui& gui) {
  return gui.skinned(key::sound.asBool() ? "BreakMenuSoundOn" : "BreakMenuSoundOff");
}

std::string musicPicture(const Gui& gui) {
  return gui.skinned(key::music.asBool() ? "BreakMenuMusicOn" : "BreakMenuMusicOff");
}

const char* autoPausePicture() {
  return key::tapToContinueEnabled.asBool() ? "autoPauseEnabled.png" : "autoPausedisabled.png";
}

void pushSound(Gui& gui) {
  const bool isOn = flip(key::sound);
  audio().setEffectsVolume(isOn ? 0.9f : 0);
  // In edition 1 the sound switch sets the music volume as well.
  if (gui.edition.is(1)) audio().setBackgroundMusicVolume(isOn ? 1 : 0);
  setPicture(*gui.shared.Button_Sound, soundPicture(gui));
  // Comes after the volume change, so the click already follows the new setting.
  clickSwitch(gui);
}

void pushMusic(Gui& gui) {
  clickSwitch(gui);
  audio().setBackgroundMusicVolume(flip(key::music) ? 1 : 0);
  setPicture(*gui.shared.Button_Music, musicPicture(gui));
}

void enableTapToContinue(Gui& gui) {
  logProgress("push Tap To Conti gui");
  click();
  flip(key::tapToContinueEnabled);
  // The level flips a copy of its own and stores it, so it has the last word.
  gui.level().enableTapToContinue();
  // Chosen after the level has stored its copy, because autoPausePicture reads the stored value.
  setPicture(*gui.pause.tapToContinueButton, autoPausePicture());
}

}  // namespace tib
