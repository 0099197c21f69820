/*
 * Shows a hint over the paused level and closes it on a touch. `initWithType` stops the music and
 * the level, builds the dimming, panel and picture, and fades them in; `ccTouchBegan` undoes the
 * pause and removes the layer. The flag `Tutorial` links the two, as it turns true when the
 * panel's fade has finished.
 */
#include "game/level/objects/gameTutorial.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/math/PointMath.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Edition.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr double fadeSeconds = 0.95;
constexpr int contentZ = 10;

// An unknown type falls back to the boss hint, so a picture is asked for in any case. Types up to
// `bossHint` come from the sheet, which must be loaded first, and the later ones from files of
// their own.
CCSprite* pictureOf(int type) {
  if (type < 1 || type > gameTutorial::duskvaleHint) type = gameTutorial::bossHint;
  const std::string name = fmt::format("Tutorial_{}.png", type);
  return type > gameTutorial::bossHint ? fileSprite(name) : frameSprite(name);
}

void pauseLevel(bool paused) {
  if (gameGUI* gui = gameGUI::sharedInstance()) gui->setPause(paused);
}

}  // namespace

bool gameTutorial::initWithType(int type) {
  // Failing here leaves the music and the level running, since nothing has been paused yet.
  if (!init()) return false;
  playEffect("OpenTutorial.caf");
  audio().pauseBackgroundMusic();
  pauseLevel(true);
  setTouchEnabled(true);
  logProgress("game tutorial Type : {}", type);
  loadSheet("FD3_Tutorial.plist");

  const bool dusk = Edition::current().dusk();
  // Dimming, panel and picture share one z value, so the order in which they are added decides
  // which lies on top.
  CCLayerColor* dimming = place(*this, CCLayerColor::layerWithColor({0, 0, 0, 0}), {}, contentZ);
  CCSprite* panel =
      place(*this, frameSprite("Tutorial_Background.png"), designPointToScreen({240, 160}), contentZ);
  CCSprite* picture = pictureOf(type);
  place(*this, picture, dusk ? designPointToScreen({295, 175}) : designPointToScreen({246, 185}), contentZ);
  if (dusk) picture->setScale(0.9f);

  panel->setOpacity(0);
  picture->setOpacity(0);
  panel->runAction(sequence(fadeIn(fadeSeconds), call([this] { Tutorial = true; })));
  picture->runAction(fadeIn(fadeSeconds));
  dimming->runAction(fadeTo(fadeSeconds, 180));
  becomeSharedInstance();
  return true;
}

void gameTutorial::registerWithTouchDispatcher() {
  // The last argument makes the layer swallow the touches it claims, so they do not reach
  // delegates that come after it.
  CCDirector::sharedDirector()->touchDispatcher()->addTargetedDelegate(this, 1, true);
}

bool gameTutorial::ccTouchBegan(Touch*, const TouchEvent&) {
  // A touch during the fade is claimed but does nothing, which keeps it from the level below.
  if (!Tutorial) return true;
  // Cleared first, so that a second touch cannot run the closing steps again.
  Tutorial = false;
  logProgress("delete it");
  playEffect("CloseTutorial.caf");
  audio().resumeBackgroundMusic();
  pauseLevel(false);
  setTouchEnabled(false);
  // Comes after all other use of the object, because leaving the parent may release it.
  removeFromParent();
  return true;
}

}  // namespace tib
