/*
 * Moves between scenes by distorting a node through grid actions. The tile transitions supply an
 * action for a given grid size, and a shared animate runs it on the outgoing scene; the splits and
 * the page turn have an animate of their own. Every sequence ends with the finish step and then
 * CCStopGrid, which takes the grid off the node that ran it.
 */
#include "engine/world/transitions/CCTransitionGrid.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/world/grids/SheetEffects.h"
#include "engine/world/grids/TileEffects.h"

namespace tib {
namespace {

constexpr float tileRows = 12;
constexpr uint64_t splitStrips = 3;
constexpr float splitEaseRate = 3;
constexpr Size landscapePage{16, 12};
constexpr Size portraitPage{12, 16};

Size window() { return CCDirector::sharedDirector()->winSize(); }

}  // namespace

void TileTransition::animate() {
  // Keeps the tiles about square: a 480x320 window gives 12 * 1.5 = 18 columns.
  const float columns = std::trunc(tileRows * static_cast<float>(window().width / window().height));
  outNode().runAction(sequence(easeActionWithAction(actionWithSize({columns, tileRows})), finishAction(),
                               CCStopGrid::action()));
}

CCActionInterval* CCTransitionTurnOffTiles::actionWithSize(Size gridSize) const {
  return CCTurnOffTiles::actionWithDuration(duration(), gridSize);
}

CCActionInterval* CCTransitionFadeTR::actionWithSize(Size gridSize) const {
  return CCFadeOutTRTiles::actionWithDuration(duration(), gridSize);
}

CCActionInterval* CCTransitionFadeBL::actionWithSize(Size gridSize) const {
  return CCFadeOutBLTiles::actionWithDuration(duration(), gridSize);
}

CCActionInterval* CCTransitionFadeUp::actionWithSize(Size gridSize) const {
  return CCFadeOutUpTiles::actionWithDuration(duration(), gridSize);
}

CCActionInterval* CCTransitionFadeDown::actionWithSize(Size gridSize) const {
  return CCFadeOutDownTiles::actionWithDuration(duration(), gridSize);
}

CCActionInterval* CCTransitionSplitCols::easeActionWithAction(CCActionInterval* action) {
  return easeInOut(action, splitEaseRate);
}

CCActionInterval* CCTransitionSplitCols::action() const {
  // Half of the duration, because animate plays the split forwards and then in reverse.
  return CCSplitCols::actionWithDuration(duration() / 2, splitStrips);
}

CCActionInterval* CCTransitionSplitRows::action() const {
  return CCSplitRows::actionWithDuration(duration() / 2, splitStrips);
}

void CCTransitionSplitCols::animate() {
  inScene()->setVisible(leadsToRunningScene());
  CCActionInterval* split = action();
  // Run on the transition itself, not on one scene, so the same grid covers the outgoing scene as
  // it splits and the incoming one as it closes. The swap falls between the two halves, and the
  // easing spans both.
  runAction(sequence(easeActionWithAction(sequence(split, hideOutShowInAction(), split->reverse())),
                     finishAction(), CCStopGrid::action()));
}

bool CCTransitionPageTurn::initWithDuration(double duration, CCScene* scene, bool backwards) {
  // First, because the order of the scenes depends on it.
  _back = backwards;
  return initWithDuration(duration, scene);
}

CCActionInterval* CCTransitionPageTurn::actionWithSize(Size gridSize) const {
  CCActionInterval* turn = CCPageTurn3D::actionWithDuration(duration(), gridSize);
  return _back ? turn->reverse() : turn;
}

void CCTransitionPageTurn::animate() {
  // The longer side gets 16 cells; a square window counts as portrait.
  CCActionInterval* turn = actionWithSize(window().width > window().height ? landscapePage : portraitPage);
  // Backwards, the incoming scene is the page that turns, starting from the turned state. It stays
  // hidden until show() in its own sequence, so that it is not seen lying flat beforehand.
  if (_back) inScene()->setVisible(false);
  CCNode& page = _back ? *inScene() : outNode();
  page.runAction(sequence(_back ? show() : nullptr, turn, finishAction(), CCStopGrid::action()));
}

}  // namespace tib
