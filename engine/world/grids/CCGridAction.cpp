/*
 * Connects grid effects to the grid on their target node. Starting an effect either installs a new
 * active grid or goes on with the node's present one, and the accessors then look that grid up on
 * every call. CCStopGrid switches the active grid off, while CCReuseGrid raises the count that the
 * next start consults.
 */
#include "engine/world/grids/CCGridAction.h"

#include "engine/core/actions/CCActionComposite.h"
#include "engine/core/nodes/CCNode.h"
#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

CCGridBase* activeGridOf(const CCNode* node) {
  return node && node->grid() && node->grid()->active() ? node->grid() : nullptr;
}

bool canStandIn(const CCGridBase& grid, const CCGridBase* wanted) {
  // Both must be tiled or both not, since the two kinds number their vertices differently.
  return wanted && grid.active() && grid.gridSize() == wanted->gridSize() &&
         isKindOf<CCTiledGrid3D>(&grid) == isKindOf<CCTiledGrid3D>(wanted);
}

}  // namespace

CCGridAction* CCGridAction::actionWithDuration(double duration, Size gridSize) {
  return TIB_CREATE(CCGridAction, initWithDuration(duration, gridSize));
}

bool CCGridAction::initWithDuration(double duration, Size gridSize) {
  _gridSize = gridSize;
  return CCActionInterval::initWithDuration(duration);
}

// Not of a copy, which would have lost what was set after this one was made.
CCActionInterval* CCGridAction::reverse() const {
  return CCReverseTime::actionWithAction(const_cast<CCGridAction*>(this));
}

void CCGridAction::startWithTarget(Object* target) {
  CCActionInterval::startWithTarget(target);
  auto* node = targetAs<CCNode>();
  if (!node) return;
  // Made even when the present grid is reused, where it serves only as the measure of size and
  // kind.
  CCGridBase* candidate = grid();
  CCGridBase* current = node->grid();
  if (current && current->reuseGrid() > 0) {
    // An inactive grid, or a candidate that could not be made, ends here as well.
    if (!canStandIn(*current, candidate)) throw Exception("GridBase", "Cannot reuse grid");
    // The node keeps its grid, and the candidate is dropped.
    return current->reuse();
  }
  if (!candidate) return;
  // The old grid is switched off while the node still holds it.
  if (activeGridOf(node)) current->setActive(false);
  node->setGrid(candidate);
  candidate->setActive(true);
}

CCGridBase* CCGridAction::targetGrid() const {
  const auto* node = dynamic_cast<CCNode*>(target());
  // Looked up anew each time, so an effect whose grid was replaced by one of another size gets
  // null and its reads give zeros.
  return node && node->grid() && node->grid()->gridSize() == _gridSize ? node->grid() : nullptr;
}

ccVertex3F CCGrid3DAction::vertex(Point place) const {
  return sheet() ? sheet()->vertex(place) : ccVertex3F();
}

ccVertex3F CCGrid3DAction::originalVertex(Point place) const {
  return sheet() ? sheet()->originalVertex(place) : ccVertex3F();
}

void CCGrid3DAction::setVertex(Point place, ccVertex3F vertex) {
  if (sheet()) sheet()->setVertex(place, vertex);
}

ccQuad3 CCTiledGrid3DAction::tile(Point cell) const { return tiles() ? tiles()->tile(cell) : ccQuad3(); }

ccQuad3 CCTiledGrid3DAction::originalTile(Point cell) const {
  return tiles() ? tiles()->originalTile(cell) : ccQuad3();
}

void CCTiledGrid3DAction::setTile(Point cell, const ccQuad3& coords) {
  if (tiles()) tiles()->setTile(cell, coords);
}

void CCStopGrid::startWithTarget(Object* target) {
  CCActionInstant::startWithTarget(target);
  // The grid stays on the node, merely inactive.
  if (CCGridBase* grid = activeGridOf(targetAs<CCNode>())) grid->setActive(false);
}

bool CCReuseGrid::initWithTimes(int times) {
  _times = times;
  return true;
}

void CCReuseGrid::startWithTarget(Object* target) {
  CCActionInstant::startWithTarget(target);
  if (CCGridBase* grid = activeGridOf(targetAs<CCNode>())) {
    // Added as doubles, because the sum of two ints could overflow.
    grid->setReuseGrid(truncated(static_cast<double>(grid->reuseGrid()) + _times));
  }
}

}  // namespace tib
