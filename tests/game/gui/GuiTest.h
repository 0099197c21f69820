/*
 * Prepares a short level with known keys and offers the steps that the tests of the display and of
 * the end of a run share. A test calls start first; the other helpers work on the gui of the level
 * then running. Dying, winning and reaching the finish go through the game's own functions, and
 * the await helpers step frames until the state says that the panel is ready.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/render/textures/CCTextureCache.h"
#include "game/common/Boosts.h"
#include "game/common/Keys.h"
#include "game/gui/Gui.h"
#include "game/level/rules/Hit.h"
#include "tests/support/LevelTest.h"

namespace tib {

/// A short, flat level, for a player at level 10 with five lives, 50 gems, no ads and nothing free.
class GuiTest : public LevelTest {
protected:
  // The caller's entries come after the defaults, so an entry for the same key replaces the
  // default.
  void start(const Entries& entries = {}, int number = 9, RunKind kind = RunKind::campaign) {
    Entries keys = {{key::highestLevel, 10}, {key::lives, "5"},      {key::gems, 50},
                    {key::freeTimeBacks, 0}, {key::adsEnabled, 0},   {key::firstDeath, 1},
                    {key::timeTries, 0},     {key::language, "ENG"}, {key::tapToContinueEnabled, false}};
    for (const Boost boost : {Boost::A, Boost::B, Boost::C}) keys.emplace_back(availableKey(boost), true);
    keys.insert(keys.end(), entries.begin(), entries.end());
    const Rows rows = onFloor({".   @                       F"});
    writeMap(fmt::format("Tutorial{}", number % firstTutorialLevel), rows, {});
    play(rows, {.number = number, .kind = kind, .keys = keys});
  }

  static Gui& state() { return gui().state(); }

  void die() {
    // A hero just brought back is still protected, so the hits wait until that is over.
    framesUntil([] { return !level().rewind.timeBackEnabled; });
    while (!gui().bGameOver() && !HasFailure()) {
      // A hit leaves the hero immortal for a while, and the next one would cost nothing.
      hero().powers.immortal = 0;
      const int before = gui().iHerz();
      act([] { Getroffen(level()); });
      // Each hit has to cost a heart, or the loop would never end. Once the run is over, fewer
      // than 4 is enough.
      ASSERT_LT(gui().iHerz(), gui().bGameOver() ? 4 : before);
    }
  }

  void runToFinish() {
    hold(Control::right);
    framesUntil([] { return state().course.Gewonnen; });
    release(Control::right);
  }

  void win() {
    act([] { gameEngine::sharedInstance()->WonEnd(); });
  }
  void awaitTally() {
    framesUntil([] { return state().course.isTallied; });
  }
  void awaitButtons() {
    framesUntil([] { return state().shared.PauseMenu->isTouchEnabled(); });
  }

  void pause() {
    tap({state().W() / 2, state().H() - 10});
    wait(0.6);
  }

  int timesPlayed(std::string_view file) { return static_cast<int>(std::ranges::count(sounds(), file)); }

  static bool shows(const CCNode* node, std::string_view file) {
    // The cast gives null for a null node or one that is not a sprite, and the answer is then
    // false.
    const auto* sprite = dynamic_cast<const CCSprite*>(node);
    return sprite && sprite->texture() == textureOf(file);
  }

private:
  static CCTexture2D* textureOf(std::string_view file) {
    return CCTextureCache::sharedTextureCache()->addImage(file);
  }
};

}  // namespace tib
