/*
 * Places the made-up friends on the map and lets some move on after a new level. The constructor
 * settles where they stand and writes that back to the save; `addThoseOn` then turns the friends
 * on one cell into pulsing frames, the first of them with a speech bubble. The frames are kept in
 * `buttonArrayFriends`, from which `fitFriendsToView` shows, hides and resizes them.
 */
#include "game/map/Friends.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/map/FriendLines.h"
#include "platform/base/Random.h"

namespace tib::worldmap {
namespace {

constexpr int friendCount = 13;
constexpr int firstUnvisitedLevel = 300;
/// A save may hold a level raised by this, for a friend who is on the way there.
constexpr int advancingMark = 1000;

void addBubble(const MapScene& map, const CCSprite& frame, const std::string& line) {
  const Point position = frame.position() + map.scaled(88, 24) - frame.contentSize().centre();
  CCSprite& bubble = *hub::addPicture(*map.land.WorldMap, "NPCBubble.png", position, 1, 15);
  const hub::Caption text =
      addCaption(map, bubble, line, hub::bold(9.5), map.fromCentreOf(bubble, 5, 0), 0.25);
  text.label->setColor(ccBLACK);
  text.shadow->setOpacity(50);
  const double room = bubble.contentSize().width - 22 * map.layout.iPadFactor;
  // A line too wide for the bubble is shrunk, but a short one is not stretched: with 100 of room,
  // a label 125 wide gets 0.8 and one 80 wide gets 1.
  const auto fit = static_cast<float>(std::min(room / text.label->contentSize().width, 1.0));
  text.label->setScale(fit);
  text.shadow->setScale(fit);
  // The actions run on the bubble alone, so its caption has to take over the opacity to fade with
  // it.
  bubble.setCascadeOpacityEnabled(true);
  bubble.setOpacity(0);
  bubble.setVisible(false);
  // From 5 to 24.9 seconds, drawn once per bubble, so that several bubbles rarely speak in step.
  const double silence = 5 + randomBelow(200) / 10.0;
  bubble.runAction(forever(sequence(delay(silence), show(), fadeIn(0.5), delay(3.5), fadeOut(0.5), hide())));
}

/// `rank` counts the friends on this level before this one.
CCSprite& addFrame(MapScene& map, Point cell, int number, int rank) {
  const bool isAhead = map.land.number(cell) > map.iLevel;
  // Friends on one level fan out by 3 a step: ahead of the player the first gets (38, 38) and the
  // second (41, 41), one z lower and so behind it.
  const Point offset = (isAhead ? Point(35, 35) : Point(47, 52)) + Point(3, 3) * (rank + 1);
  CCSprite* frame =
      place(*map.markers.levelButtonsOptimizedBN, frameSprite(fmt::format("friendsFrame{}.png", number)),
            map.land.Information.position(cell) + offset * map.layout.iPadFactor, 14 - rank);
  frame->ySpeed = button::friendFrame;
  frame->runAction(forever(sequence(scaleTo(0.35, 1.05f), delay(0.35), scaleTo(0.35, 1), delay(0.35))));
  map.markers.buttonArray.emplace_back(frame);
  map.markers.buttonArrayFriends.emplace_back(frame);
  return *frame;
}

// The jump's goal is read from the frame's present position, so the action must be made before the
// frame is moved away.
void jumpIn(const MapScene& map, CCSprite& frame) {
  frame.runAction(sequence(delay(3), jumpTo(1.25, frame.position(), 20 * map.layout.iPadFactor)));
  frame.setPosition(frame.position() - map.scaled(50, 50));
}

}  // namespace

Friends::Friends() {
  const bool mayAdvance = key::newLevel.asText() == "TRUE";
  if (mayAdvance) key::newLevel.set("FALSE");
  for (int i = 0; i < friendCount; ++i) {
    const int stored = key::friendLevels.intAt(i);
    // A stored 1012 means level 12, reached with a jump. The plain level is written back below, so
    // the mark is used up by this read.
    Friend one = stored > advancingMark ? Friend{stored - advancingMark, true} : Friend{stored, false};
    // 34 of the 100 possible draws move a friend on. One who was marked goes a level further
    // still: 1012 becomes 13.
    if (mayAdvance && randomBelow(100) >= 66) one = {one.level + 1, true};
    key::friendLevels.setAt(i, one.level);
    _friends.push_back(one);
  }
}

void Friends::addThoseOn(MapScene& map, Point cell) {
  const int level = map.land.number(cell);
  // Nobody is shown in the first column.
  if (map.land.isAlternative(cell) || level >= firstUnvisitedLevel || cell.x == 0) return;
  int rank = 0;
  for (int i = 0; i < friendCount; ++i) {
    if (_friends[i].level != level) continue;
    CCSprite& frame = addFrame(map, cell, i + 1, rank);
    if (_friends[i].isAdvancing) jumpIn(map, frame);
    if (rank++ == 0)
      addBubble(map, frame, getNPCText(map, static_cast<int>(cell.x) - 1, level, level >= map.iLevel));
  }
}

void fitFriendsToView(const MapScene& map) {
  const float scale = map.land.WorldMap->scale();
  // The window in the map's own coordinates, with its shift and scale undone.
  const Rect window(-map.land.WorldMap->position() / scale, map.layout.size() / scale);
  for (CCSprite* frame : map.markers.buttonArrayFriends) {
    const Size size = frame->contentSize();
    const Point low = frame->position() - Point(size.width, size.height) - map.scaled(10, 50);
    const Point high = frame->position() + Point(size.width, size.height) + map.scaled(75, 50);
    frame->setVisible(window.intersects({low.x, low.y, high.x - low.x, high.y - low.y}));
    // Multiplied by the map's scale this gives 0.4 * scale + 2/3 on screen: about 1.07 at scale 1,
    // but 1.47 at scale 2.
    frame->setScale(0.4f + 2 / (3 * scale));
  }
}

}  // namespace tib::worldmap
