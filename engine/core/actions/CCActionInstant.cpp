/*
 * Applies a one-off change to the target in `update`, whatever the progress, and does nothing when
 * the target is not of the type needed.
 */
#include "engine/core/actions/CCActionInstant.h"

#include "engine/render/sprites/CCSprite.h"

namespace tib {

void CCShow::update(double) {
  if (auto* node = targetAs<CCNode>()) node->setVisible(true);
}

// Defined here because the header declares `CCHide` after `CCShow`.
CCActionInstant* CCShow::reverse() const { return CCHide::action(); }

void CCHide::update(double) {
  if (auto* node = targetAs<CCNode>()) node->setVisible(false);
}

CCActionInstant* CCHide::reverse() const { return CCShow::action(); }

// A second `update` would undo the first, so a run must bring exactly one.
void CCToggleVisibility::update(double) {
  if (auto* node = targetAs<CCNode>()) node->setVisible(!node->visible());
}

bool CCFlipX::initWithFlipX(bool flip) {
  _flipX = flip;
  return true;
}

void CCFlipX::update(double) {
  if (auto* sprite = targetAs<CCSprite>()) sprite->setFlipX(_flipX);
}

bool CCFlipY::initWithFlipY(bool flip) {
  _flipY = flip;
  return true;
}

void CCFlipY::update(double) {
  if (auto* sprite = targetAs<CCSprite>()) sprite->setFlipY(_flipY);
}

bool CCPlace::initWithPosition(Point position) {
  _position = position;
  return true;
}

void CCPlace::update(double) {
  if (auto* node = targetAs<CCNode>()) node->setPosition(_position);
}

}  // namespace tib
