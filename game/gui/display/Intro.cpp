/*
 * Opens a level with a title sign and then hands over to play. After two seconds startIntro
 * settles course.Pause and calls startBGSound, which clears course.Intro, starts the music and
 * reopens the quick boost chooser. The clock does not run while either flag is set.
 */
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"
#include "game/gui/panels/Panels.h"

namespace tib {
namespace {

constexpr double introSeconds = 2;

void showTitle(Gui& gui) {
  const Gui::Run& run = gui.run;
  CCSprite* sign = gui.add(frameSprite(gui.skinned("IntroSign")), gui.onPanel(0, 205), 5);
  const Point middle = sign->contentSize().centre();
  // The first match wins, so a tutorial level that is also a bonus level gets the tutorial sign;
  // with no match the level's title is written instead.
  const char* mode = run.tutorialLevel != 0        ? "IntroTutorial.png"
                     : run.dailyChallengeAvailable ? "IntroTournament.png"
                     : run.bonusLevelEnabled       ? "IntroBonus.png"
                                                   : nullptr;
  if (mode) {
    place(*sign, frameSprite(mode), middle);
  } else {
    place(*sign, scaledLabel(levelTitle(gui), 1.3f), middle + gui.scaled(4, 0));
  }
  // The fade at the end runs on the sign alone; cascading carries it to the picture or title on
  // top.
  sign->setCascadeOpacityEnabled(true);
  sign->setScale(0);
  // The steps before the fade add up to 0.4 + 0.2 + 0.1 + 1.2 = 1.9 seconds, so the sign is gone
  // at 2.2, shortly after play has begun.
  sign->runAction(sequence(delay(0.4), scaleTo(0.2, 1.12f), scaleTo(0.1, 1), delay(introSeconds - 0.8),
                           fadeOut(0.3), removeSelf()));
}

}  // namespace

void startIntro(Gui& gui) {
  showTitle(gui);
  gui.layer.runAction(sequence(delay(introSeconds), call([&gui] {
                                 // A boost's shop can be opened this early.
                                 gui.course.Pause = gui.course.boostPopupOpen;
                                 gui.layer.startBGSound();
                               })));
}

void playTune(const Gui& gui) {
  // Music that is already playing is not replaced, so a change to the boss track takes effect only
  // once the old one has stopped.
  if (!key::music.asBool() || gui.course.hasEnded() || audio().isBackgroundMusicPlaying()) return;
  const bool isFight = gui.display.Balken_Green->visible();
  audio().playBackgroundMusic(isFight ? "music_boss.mp3"
                                      : fmt::format("music_world{}.mp3", gui.level().getLevelType()));
  // Edition 1 has one switch for all sound.
  audio().setBackgroundMusicVolume(gui.edition.is(1) && !key::sound.asBool() ? 0 : 1);
}

void gameGUI::startBGSound() {
  _gui->course.Intro = false;
  playTune(*_gui);
  reopenQuickChooser(*_gui);
}

}  // namespace tib
