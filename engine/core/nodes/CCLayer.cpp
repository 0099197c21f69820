/*
 * Keeps a layer's touch settings as plain fields and turns them into a registration with the touch
 * dispatcher while the layer is running. Entering the scene registers, leaving it removes, and a
 * setting changed in between renews the registration. The priority handed over is worked out from
 * the chain of parents at that moment.
 */
#include "engine/core/nodes/CCLayer.h"

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/core/touch/CCTouchDispatcher.h"

namespace tib {
namespace {

CCTouchDispatcher& dispatcher() { return *CCDirector::sharedDirector()->touchDispatcher(); }

}  // namespace

bool CCLayer::init() {
  if (!CCNode::init()) return false;
  coverWindow(*this);
  return true;
}

void CCLayer::setValueForKey(float value, std::string_view key) {
  if (key == "touchEnabled") return setTouchEnabled(value != 0);
  if (key == "touchPriority") return setTouchPriority(truncated<int64_t>(value));
  if (key == "touchMode") return setTouchMode(value != 0 ? CCTouchMode::oneByOne : CCTouchMode::allAtOnce);
  if (key == "touchSwallow") return setTouchSwallow(value != 0);
  if (key == "accelerometerEnabled") return setAccelerometerEnabled(value != 0);
  CCNode::setValueForKey(value, key);
}

void CCLayer::registerWithTouchDispatcher() {
  if (_touchMode == CCTouchMode::allAtOnce) {
    dispatcher().addStandardDelegate(this, registeredPriority());
  } else {
    dispatcher().addTargetedDelegate(this, registeredPriority(), _touchSwallow);
  }
}

int64_t CCLayer::registeredPriority() const {
  int64_t priority = _touchPriority;
  // The walk starts at the layer itself, so its own modality counts: a modal layer of priority 0
  // inside another modal layer registers at -2.
  for (const CCNode* node = this; node; node = node->parent()) {
    const auto* layer = dynamic_cast<const CCLayer*>(node);
    if (layer && layer->_modal) --priority;
  }
  return priority;
}

void CCLayer::setTouchEnabled(bool enabled) {
  // Off the running scene only the flag changes; `onEnter` acts on it later.
  if (std::exchange(_touchEnabled, enabled) == enabled || !isRunning()) return;
  enabled ? registerWithTouchDispatcher() : dispatcher().removeDelegate(this);
}

void CCLayer::setTouchPriority(int64_t priority) {
  if (std::exchange(_touchPriority, priority) != priority) renewRegistration();
}

void CCLayer::setTouchMode(CCTouchMode mode) {
  if (std::exchange(_touchMode, mode) != mode) renewRegistration();
}

void CCLayer::setTouchSwallow(bool swallow) {
  if (std::exchange(_touchSwallow, swallow) != swallow) renewRegistration();
}

void CCLayer::renewRegistration() {
  if (!_touchEnabled) return;
  // The setter ignores an unchanged value, so the flag has to go off and on again for the
  // dispatcher to receive the new settings.
  setTouchEnabled(false);
  setTouchEnabled(true);
}

void CCLayer::onEnter() {
  // Registers directly, since `setTouchEnabled` would see no change. The base call comes last and
  // enters the children, so this layer registers before they do.
  if (_touchEnabled) registerWithTouchDispatcher();
  if (_modal) takeCoveredTouches();
  CCNode::onEnter();
}

void CCLayer::takeCoveredTouches() {
  dispatcher().withdrawClaims([layer = Ref<CCLayer>(this)](const Object& delegate) {
    const auto* inside = dynamic_cast<const CCNode*>(&delegate);
    // Delegates that are not nodes have no place in the tree and keep their claims.
    if (!inside) return false;
    while (inside && inside != layer.get()) inside = inside->parent();
    // The climb ends at null only if it never met this layer, so the delegate lies outside it.
    return !inside;
  });
}

void CCLayer::onExit() {
  if (_touchEnabled) dispatcher().removeDelegate(this);
  CCNode::onExit();
}

}  // namespace tib
