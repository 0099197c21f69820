/*
 * Runs a property modifier as a timed action, and offers ready-made fades for effects, a single
 * sound and the background music. A fade starts from the target's present value and is handed to
 * the action manager, which drives it through `update`. If something else changes the property on
 * the way, the action gives up.
 */
#include "engine/world/sound/CDXPropertyModifierAction.h"

#include "engine/core/actions/CCActionManager.h"
#include "engine/core/director/CCDirector.h"
#include "engine/world/sound/CDAudioManager.h"

namespace tib {
namespace {

CCActionManager& actionManager() { return *CCDirector::sharedDirector()->actionManager(); }

template <class Fader>
void startFade(Object* target, double duration, float finalVolume, CDInterpolationType curve,
               bool shouldStop) {
  const Ref<Fader> fader = allocate<Fader>();
  // The start of 0 is a placeholder. The present value can be read once `init` has set the target,
  // and the next line puts it in.
  fader->init(target, curve, 0, finalVolume);
  fader->setStartValue(fader->getTargetProperty());
  fader->setStopTargetWhenComplete(shouldStop);
  actionManager().addAction(CDXPropertyModifierAction::actionWithDuration(duration, fader), target, false);
}

}  // namespace

CDXPropertyModifierAction* CDXPropertyModifierAction::actionWithDuration(double duration,
                                                                         CDPropertyModifier* modifier) {
  return TIB_CREATE(CDXPropertyModifierAction, initWithDuration(duration, modifier));
}

bool CDXPropertyModifierAction::initWithDuration(double duration, CDPropertyModifier* modifier) {
  _modifier = modifier;
  // Without a modifier the action is refused, because the later steps use it unchecked.
  return modifier && CCActionInterval::initWithDuration(duration);
}

void CDXPropertyModifierAction::fadeSoundEffects(double duration, float finalVolume,
                                                 CDInterpolationType curve, bool shouldStop) {
  startFade<CDSoundEngineFader>(CDAudioManager::sharedManager()->soundEngine(), duration, finalVolume, curve,
                                shouldStop);
}

void CDXPropertyModifierAction::fadeSoundEffect(double duration, float finalVolume, CDInterpolationType curve,
                                                bool shouldStop, CDSoundSource* effect) {
  // No effect, no fade.
  if (effect) startFade<CDSoundSourceFader>(effect, duration, finalVolume, curve, shouldStop);
}

void CDXPropertyModifierAction::fadeBackgroundMusic(double duration, float finalVolume,
                                                    CDInterpolationType curve, bool shouldStop) {
  startFade<CDLongAudioSourceFader>(CDAudioManager::sharedManager()->backgroundMusic(), duration, finalVolume,
                                    curve, shouldStop);
}

void CDXPropertyModifierAction::startWithTarget(Object* target) {
  CCActionInterval::startWithTarget(target);
  // Gives the first `update` something to compare with.
  _lastSetValue = _modifier->getTargetProperty();
}

void CDXPropertyModifierAction::update(double progress) {
  // A different value means that someone else has set the property, and theirs wins. If the last
  // step left 0.6 and the game then sets 1, the next update sees 1 and removes the action, without
  // reaching `stopTarget`. Muting a sound source or the engine does not end a fade, since their
  // getters then return the stored gain.
  if (_modifier->getTargetProperty() != _lastSetValue) return actionManager().removeAction(this);
  _modifier->modify(static_cast<float>(progress));
  // Read back, because the target may clamp or round what it is given.
  _lastSetValue = _modifier->getTargetProperty();
}

}  // namespace tib
