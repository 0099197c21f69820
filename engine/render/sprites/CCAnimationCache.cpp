/*
 * Holds the shared store of named animations and fills it from dictionaries in two formats.
 * Loading first brings in the listed sprite sheets, then turns each entry into an animation by
 * looking up its frames by name in the sprite frame cache, and stores the result under the entry's
 * name. Entries that can't be parsed come back as null, which `addAnimation` ignores.
 */
#include "engine/render/sprites/CCAnimationCache.h"

#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "engine/render/sprites/ResourceDictionary.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

Ref<CCAnimationCache> sharedCache;

/// Skips a name that the frame cache lacks.
void addFrame(CCAnimation::Frames& frames, const Value& name, float delayUnits, const Value& notification) {
  CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.asText());
  if (!frame) return;
  // Anything but a map becomes a null value, and so the frame announces nothing when shown.
  const Value userInfo = notification.kind() == Value::Kind::map ? notification : Value();
  frames.emplace_back(TIB_CREATE(CCAnimationFrame, initWithSpriteFrame(frame, delayUnits, userInfo)));
}

/// Null when none of its frames is known.
CCAnimation* parseVersion1(const Value& entry) {
  CCAnimation::Frames frames;
  // Each frame lasts one unit, which makes the entry's `delay` the time per frame.
  for (const Value& name : entry["frames"].asArray()) addFrame(frames, name, 1, {});
  if (frames.empty()) return nullptr;
  return CCAnimation::animationWithAnimationFrames(std::move(frames), entry["delay"].asFloat(), 1);
}

CCAnimation* parseVersion2(const Value& entry) {
  // Only a missing or mistyped list gives null here: unlike version 1, a list whose names are all
  // unknown still makes an animation, with no frames.
  if (entry["frames"].kind() != Value::Kind::array) return nullptr;
  CCAnimation::Frames frames;
  for (const Value& frame : entry["frames"].asArray()) {
    addFrame(frames, frame["spriteframe"], frame["delayUnits"].asFloat(), frame["notification"]);
  }
  const auto loops = static_cast<uint64_t>(entry["loops"].isNull() ? 1 : entry["loops"].asInteger());
  CCAnimation* animation =
      CCAnimation::animationWithAnimationFrames(std::move(frames), entry["delayPerUnit"].asFloat(), loops);
  animation->setRestoreOriginalFrame(entry["restoreOriginalFrame"].asBool());
  return animation;
}

}  // namespace

CCAnimationCache* CCAnimationCache::sharedAnimationCache() {
  if (!sharedCache) sharedCache = allocate<CCAnimationCache>();
  return sharedCache;
}

// Pointers handed out earlier may dangle after this unless a `Ref` holds them; the next request
// starts with an empty cache.
void CCAnimationCache::purgeSharedAnimationCache() { sharedCache = nullptr; }

std::string CCAnimationCache::description() const {
  return fmt::format("<{} | num of animations =  {}>", classAndAddress(), _animations.size());
}

void CCAnimationCache::addAnimation(CCAnimation* animation, std::string_view name) {
  // A name already in use gets the new animation, while a null leaves the old one in place.
  if (animation) _animations.insert_or_assign(std::string(name), animation);
}

void CCAnimationCache::removeAnimationByName(std::string_view name) { _animations.erase(std::string(name)); }

// The cache keeps ownership: the pointer may not outlive the entry unless the caller holds a
// reference.
CCAnimation* CCAnimationCache::animationByName(std::string_view name) const {
  const auto entry = _animations.find(name);
  return entry == _animations.end() ? nullptr : entry->second.get();
}

void CCAnimationCache::addAnimationsWithDictionary(const Value& list) {
  if (list["animations"].kind() != Value::Kind::map) return;
  const Value& properties = list["properties"];
  // Has to come before the parsing, which skips frames whose names the sprite frame cache doesn't
  // know yet.
  for (const Value& sheet : properties["spritesheets"].asArray()) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet.asText());
  }

  // A list without a `properties` map counts as format 1. An unsupported format adds no
  // animations, though its sheets are loaded by then.
  const int format = properties.kind() == Value::Kind::map ? properties["format"].asInt() : 1;
  if (format != 1 && format != 2) return;
  for (const auto& [name, entry] : list["animations"].asMap()) {
    sharedAnimationCache()->addAnimation(format == 1 ? parseVersion1(entry) : parseVersion2(entry), name);
  }
}

void CCAnimationCache::addAnimationsWithFile(std::string_view file) {
  addAnimationsWithDictionary(readResourceDictionary(file));
}

}  // namespace tib
