/*
 * Freezes a level once the hero has been idle for more than a set number of frames, and lets it go
 * on at a touch. One counter in level.autoPause carries the state: countIdleFrame raises it or
 * puts it back to 0, isAutoPaused compares it with the limit, showAutoPause displays the sign, and
 * endAutoPause hides the sign and clears the counter. The switch itself is also written to a key.
 */
#include "game/level/rules/AutoPause.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/LevelControl.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/state/Level.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr int patience = LevelControl::autoPauseFrames;

// A key or a mouse button that is held sends no touches, so running has to count by itself.
bool isIdle(const Level& level) {
  const Hero& hero = level.hero;
  return !level.rewind.timeBackEnabled && !hero.OnPlatForm && !hero.swims() && !hero.rope.Schwingen &&
         !hero.rightState && !hero.leftState;
}

}  // namespace

void enableTapToContinue(Level& level) {
  AutoPause& autoPause = level.autoPause;
  logProgress("push Tap To Conti");
  playEffect("Button.caf");
  autoPause.tapToContinueEnabled = !autoPause.tapToContinueEnabled;
  key::tapToContinueEnabled.set(autoPause.tapToContinueEnabled);
  if (!autoPause.tapToContinueButton) return;

  const char* picture = autoPause.tapToContinueEnabled ? "autoPauseEnabled.png" : "autoPausedisabled.png";
  autoPause.tapToContinueButton->setNormalImage(fileSprite(picture));
  autoPause.tapToContinueButton->setSelectedImage(fileSprite(picture));
}

bool isAutoPaused(const Level& level) { return level.autoPause.tapToContinueCount > patience; }

void countIdleFrame(Level& level) {
  AutoPause& autoPause = level.autoPause;
  // A visible sign keeps an idle hero's count going even after the switch is turned off, so the
  // freeze does not end by itself.
  const bool isSignUp = autoPause.tapToContinue && autoPause.tapToContinue->visible();
  const bool counts = level.edition.is(1) && isIdle(level) && (autoPause.tapToContinueEnabled || isSignUp);
  if (!level.gui().Pause()) ++autoPause.tapToContinueCount;
  // Comes after the increment, so a frame that does not count leaves exactly 0.
  if (!counts) autoPause.tapToContinueCount = 0;
  setVisible({autoPause.tapToContinueButton}, isSignUp);
}

void showAutoPause(const Level& level) {
  CCSprite& sign = *level.autoPause.tapToContinue;
  sign.setVisible(true);
  // Just the first frozen count, patience + 1, stops the music and starts the fade. Restarting
  // them on later frames would hold the sign near opacity 0.
  if (level.autoPause.tapToContinueCount != patience + 1) return;
  audio().pauseBackgroundMusic();
  sign.setOpacity(0);
  sign.runAction(fadeIn(0.25));
}

void endAutoPause(Level& level) {
  AutoPause& autoPause = level.autoPause;
  if (autoPause.tapToContinueCount >= patience) audio().resumeBackgroundMusic();
  setVisible({autoPause.tapToContinue}, false);
  autoPause.tapToContinueCount = 0;
}

}  // namespace tib
