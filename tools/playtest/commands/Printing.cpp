// Commands that answer with one line of JSON.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/render/labels/CCLabelProtocol.h"
#include "engine/render/menus/CCMenuItem.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/media/audio/AudioOutput.h"
#include "platform/storage/SaveStore.h"
#include "tools/playtest/Buttons.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

using Json = nlohmann::ordered_json;

// Makes a command out of a function that returns Json. The function is a template argument, so
// each print<...> is a plain function that fits the command table. An indent of -1 keeps the
// answer on one line, and text that is not valid UTF-8 gets replacement characters where dump
// would otherwise throw.
template <Json (*ask)(Playtest&, const Arguments&)>
void print(Playtest& playtest, const Arguments& arguments) {
  playtest.print(ask(playtest, arguments).dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string localTime(Date date) {
  const CalendarFields fields = calendarFields(date);
  // Every field is padded with zeros, so the third month prints as 03. No zone is written, and the
  // reader has to know that the time is local.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", fields.year, fields.month, fields.day,
                     fields.hour, fields.minute, fields.second);
}

Json toJson(const Value& value) {
  // Begins as {} or [] so that an empty map or array prints as such; a Json without a kind would
  // print as null. The scalar kinds return before it is used.
  Json items = value.kind() == Value::Kind::map ? Json::object() : Json::array();
  switch (value.kind()) {
    case Value::Kind::null: return nullptr;
    case Value::Kind::boolean: return value.asBool();
    case Value::Kind::integer: return value.asInteger();
    case Value::Kind::real: return value.asReal();
    case Value::Kind::text: return value.asText();
    case Value::Kind::date: return localTime(*value.asDate());
    case Value::Kind::bytes: return value.asBytes();
    case Value::Kind::array:
      for (const Value& item : value.asArray()) items.push_back(toJson(item));
      break;
    case Value::Kind::map:
      // Json is the ordered variety, so the keys print in the order in which the map yields them.
      for (const auto& [key, item] : value.asMap()) items[key] = toJson(item);
      break;
  }
  return items;
}

// Describes a node and, by calling itself, everything below it. Fields with the usual value are
// left out to keep the line short: no "tag" means the node has none, and no "visible" means it is
// visible.
Json toJson(const CCNode& node) {
  Json json = {
      {"class", node.className()}, {"x", node.position().x}, {"y", node.position().y}, {"z", node.zOrder()}};
  if (node.tag() != kCCNodeTagInvalid) json["tag"] = node.tag();
  if (!node.visible()) json["visible"] = false;
  if (const auto* item = dynamic_cast<const CCMenuItem*>(&node)) json["action"] = item->actionName();
  if (const auto* label = dynamic_cast<const CCLabelProtocol*>(&node)) {
    json["text"] = label->string();
    return json;  // Its children are only its letters.
  }
  // The first push_back turns the missing entry into an array, so a node without children has no
  // "children" key at all.
  for (size_t i = 0; i < node.childCount(); ++i) json["children"].push_back(toJson(*node.childAt(i)));
  return json;
}

// Gives the callers a scene they need not test: before launch, or with no scene running, the
// command fails here.
const CCScene& runningScene(const Playtest& playtest) {
  playtest.requireLaunched();
  const CCScene* scene = CCDirector::sharedDirector()->runningScene();
  if (!scene) Playtest::fail("no scene is running");
  return *scene;
}

/// The lowest layer that is no plain one of the engine's. A transition has none, and names itself.
Json scene(Playtest& playtest, const Arguments&) {
  const CCScene& running = runningScene(playtest);
  for (size_t i = 0; i < running.childCount(); ++i) {
    const CCNode* child = running.childAt(i);
    if (isKindOf<CCLayer>(child) && !child->className().starts_with("CC")) return child->className();
  }
  return running.className();
}

Json tree(Playtest& playtest, const Arguments&) { return toJson(runningScene(playtest)); }

/// One key's value, or an object of several keys' values in the order asked.
Json key(Playtest&, const Arguments& arguments) {
  // A single key prints its bare value, without the name around it. From two keys on, the names
  // are needed to tell the values apart.
  if (arguments.size() == 1) return toJson(SaveStore::standard().value(arguments.text(0)));
  Json values = Json::object();
  for (size_t i = 0; i < arguments.size(); ++i)
    values[arguments.text(i)] = toJson(SaveStore::standard().value(arguments.text(i)));
  // A key asked twice appears once, at its first place, because the second assignment goes to the
  // same entry.
  return values;
}

Json sounds(Playtest&, const Arguments&) { return takePlayedSounds(); }

Json buttons(Playtest&, const Arguments&) {
  Json list = Json::array();
  // The names and tags are those that "press" and "pick" look for, and x and y are the point they
  // would tap.
  for (const auto& [name, middle, tag, item] : liveButtons())
    list.push_back({{"action", name}, {"x", middle.x}, {"y", middle.y}, {"tag", tag}});
  return list;
}

Json stats(Playtest& playtest, const Arguments&) {
  const FrameStats spent = playtest.takeStats();
  // At least 1, so that asking before any frame has run divides by one and not by zero. The
  // "frames" field still shows the true 0.
  const auto frames = static_cast<double>(std::max<int64_t>(spent.frames, 1));
  // CPU time and draws are averages per frame: 0.6 seconds over 120 frames give a cpu_ms of 5. The
  // worst time belongs to a single frame and is not divided, and the objects are those alive at
  // this moment.
  return {{"frames", spent.frames},
          {"cpu_ms", spent.cpuSeconds * 1000 / frames},
          {"worst_ms", spent.worstCpuSeconds * 1000},
          {"draws", static_cast<double>(spent.draws) / frames},
          {"objects", Object::liveCount()}};
}

/// What the texture cache holds: each picture's key, size in kilobytes, and how many besides the cache hold
/// it.
Json textures(Playtest& playtest, const Arguments&) {
  playtest.requireLaunched();
  Json list = Json::array();
  CCTextureCache::sharedTextureCache()->forEachTexture([&](const std::string& key,
                                                           const CCTexture2D& texture) {
    // Multiplies before dividing, so formats of less than a byte per pixel count correctly. A
    // picture of 512 by 512 at 16 bits takes 524288 bytes, which prints as 512; anything under
    // 1024 bytes prints as 0.
    const uint64_t bytes = texture.pixelsWide() * texture.pixelsHigh() * texture.bitsPerPixelForFormat() / 8;
    list.push_back({{"key", key},
                    {"kb", bytes / 1024},
                    {"bpp", texture.bitsPerPixelForFormat()},
                    {"holders", texture.retainCount() - 1}});
  });
  return list;
}

const CommandTable commands = {
    {"print scene", "", print<scene>},         {"print tree", "", print<tree>},
    {"print key", "KEY [KEY...]", print<key>}, {"print sounds", "", print<sounds>},
    {"print buttons", "", print<buttons>},     {"print stats", "", print<stats>},
    {"print textures", "", print<textures>},
};

}  // namespace
}  // namespace tib
