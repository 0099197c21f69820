/*
 * Builds the enemy that waits at the end of a level when the cell carries the endEnemy mark.
 * placeEndEnemy chooses by edition and level: a wizard or a guardian in edition 2, a numbered boss
 * elsewhere. The guardian and the boss start from makeWalker, and the finished sprite goes to the
 * site at z 2.
 */
#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/build/Steps.h"
#include "game/level/fights/Fighters.h"

namespace tib {
namespace {

// Unlike the walkers he gets no Move here. The negative scale mirrors him about his anchor, so his
// position stays the same.
CCSprite* makeWizard(const Site& site) {
  CCSprite* wizard =
      site.make("Wizard_liftoff_0001.png", kind::endEnemy, site.at(-0.5, -1) + Point(0, 10 * site.tf()));
  wizard->setAnchorPoint({0.75, 0.17});
  wizard->setScaleX(-1);
  wizard->animationVar = 1;
  wizard->help = 8;
  return wizard;
}

CCSprite* makeWalker(const Site& site, std::string_view frame, Point position, Point anchor) {
  CCSprite* enemy = site.make(frame, kind::endEnemy, position);
  enemy->setAnchorPoint(anchor);
  enemy->Move = 1.25f * site.tf();
  enemy->help = 1;
  return enemy;
}

CCSprite* makeGuardian(const Site& site) {
  // Clear of the floor's edge: there, the rounding of the camera's moves could put him in the cell below.
  CCSprite* guardian = makeWalker(site, "Guardian_Idle.png", site.at(-0.5, -0.8), {0.57, 0.11});
  const Size size = guardian->contentSize();
  // The arm is a child of the guardian and moves with him. Its place is a share of his picture's
  // size, and its own anchor is the pivot: it swings from 45 to -45 degrees and back once a
  // second.
  CCSprite* arm =
      place(*guardian, frameSprite("Guardian_Arm.png"), {0.608 * size.width, 0.515 * size.height}, 2);
  arm->setAnchorPoint({0.68, 0.73});
  arm->setRotation(45);
  arm->runAction(forever(sequence(rotateBy(0.5, -90), rotateBy(0.5, 90))));
  site.level.objects.GuardianArm = arm;
  return guardian;
}

CCSprite* makeBoss(const Site& site) {
  constexpr double feet[] = {0.18, 0.14, 0.18, 0.09, 0.18};
  constexpr double duskFeet[] = {0.235, 0.18, 0.13, 0.145, 0.14};
  // Must be 1 to 5, as it picks from tables of five. Number 2 in Duskvale gives the anchor (0.55,
  // 0.18) and an animationVar of 1.
  const int number = bossNumber(site.edition, site.level.gui().iLevel());
  const Point anchor = site.dusk() ? Point(0.55, duskFeet[number - 1]) : Point(0.5, feet[number - 1]);
  CCSprite* boss = makeWalker(site, "Boss01_Idle_0001.png", site.at(-0.5, -0.8), anchor);
  if (site.dusk()) boss->setScaleY(1.2f);
  boss->animationVar = number == 2 ? 1 : 0;
  return boss;
}

}  // namespace

void placeEndEnemy(const Site& site) {
  if (site.info != mark::endEnemy) return;
  if (!site.edition.is(2)) return site.addItem(makeBoss(site), 2);
  site.addItem(site.level.gui().iLevel() == wizardLevel ? makeWizard(site) : makeGuardian(site), 2);
}

}  // namespace tib
