/*
 * Builds the background from back to front, as sky, hills, stage and clouds, and moves the clouds
 * frame by frame. The sheet is loaded first because the sprites are made from its frames. The
 * clouds are kept in cloudArray, which Wolken walks through with one of two ways of drifting.
 */
#include "game/daily/Scenery.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

namespace tib::lobby {
namespace {

// Below 0, so the scenery is drawn behind the lobby's other nodes although it is added after them.
// Within this layer the order of adding decides.
constexpr int64_t sceneryZ = -1;

void addSky(Lobby& lobby) {
  const Layout& layout = lobby.layout;
  CCSprite* sky =
      place(lobby, frameSprite("Background_2.png"), lobby.fromCentre(0, layout.isTablet ? 35 : 0), sceneryZ);
  if (layout.isTablet) sky->setScale(1.2f);
  if (layout.iPhoneX) sky->setScaleX(1.2f);
}

void addHills(Lobby& lobby) {
  Point corner = lobby.layout.isTablet ? lobby.scaled(-235, 35) : lobby.scaled(-175, -25);
  for (const std::string_view frame : {"Background_1_1b.png", "Background_1_1a.png"}) {
    CCSprite* hills = frameSprite(frame);
    place(lobby, hills, corner + hills->contentSize().centre(), sceneryZ);
    // Both pieces sway by the same distance in the same time, so the seam between them stays
    // closed.
    hills->runAction(forever(sequence(moveBy(10, lobby.scaled(4, 0)), moveBy(10, lobby.scaled(-4, 0)))));
    // The overlap hides the seam.
    corner.x += hills->contentSize().width - 0.5;
  }
}

void addStage(Lobby& lobby) {
  const Layout& layout = lobby.layout;
  const Point position = layout.isTablet  ? lobby.fromCentre(-69, -14)
                         : layout.iPhoneX ? lobby.fromCentre(-28, -14)
                                          : lobby.fromCentre(-52, -15);
  hub::addPicture(lobby, "LobbyBG.png", position, 1, sceneryZ);
}

/// At a height of chance. The higher clouds are nearer, and so larger.
void hang(const Layout& layout, CCSprite& cloud, double x) {
  // On a screen of 480 by 320 the height runs from 224 to 319, which gives scales from about 0.98
  // to 1.23.
  const double y = 0.7 * layout.ScreenHeight + randomBelow(truncated(0.3 * layout.ScreenHeight));
  cloud.setPosition({x, y});
  cloud.setScale(static_cast<float>(y / (0.8 * layout.ScreenWidth) + 0.4));
}

void addClouds(Lobby& lobby) {
  const double third = lobby.layout.ScreenWidth / 3.0;
  const double offsets[] = {30, 50, 40, 50};
  // The fourth cloud starts beyond the right edge, at the full width plus its offset, and drifts
  // in later.
  for (int i = 0; i < std::ssize(offsets); ++i) {
    CCSprite* cloud = frameSprite(fmt::format("Cloud_{}.png", 1 + randomBelow(3)));
    hang(lobby.layout, *cloud, i * third + offsets[i] * lobby.layout.iPadFactor);
    cloud->setOpacity(200);
    lobby.addChild(cloud, sceneryZ);
    lobby.cloudArray.emplace_back(cloud);
  }
}

/// All at one pace, and back at a new height.
void driftEvenly(const Layout& layout, CCSprite& cloud) {
  const double unit = layout.ScreenWidth / 480.0;
  // The places of return, 554 and -74, lie just inside the limits of 555 and -75, so a cloud that
  // was put back is not caught by the other check.
  if (cloud.position().x < -75 * unit) hang(layout, cloud, 554 * unit);
  if (cloud.position().x > 555 * unit) hang(layout, cloud, -74 * unit);
  cloud.setPosition(cloud.position() - layout.scaled(0.25, 0));
}

/// The larger the faster, and back at the same height.
void driftBySize(const Layout& layout, CCSprite& cloud) {
  // Half the drawn width, so a cloud is moved only when it is wholly out of sight, and comes back
  // just as hidden.
  const double half = cloud.contentSize().width * cloud.scale() / 2;
  Point position = cloud.position();
  if (position.x < -half) {
    position.x = layout.ScreenWidth + half;
  } else if (position.x > layout.ScreenWidth + half) {
    position.x = -half;
  }
  // A cloud of scale 1.2 moves 0.3 design points a frame, one of scale 0.7 half as much.
  cloud.setPosition(position - layout.scaled(0.3 * (cloud.scale() - 0.2), 0));
}

}  // namespace

void addScenery(Lobby& lobby) {
  loadSheet("FD3_World01.plist");
  addSky(lobby);
  addHills(lobby);
  addStage(lobby);
  addClouds(lobby);
}

void Wolken(Lobby& lobby) {
  const auto drift = lobby.edition.is(3) ? driftBySize : driftEvenly;
  for (CCSprite* cloud : lobby.cloudArray) drift(lobby.layout, *cloud);
}

}  // namespace tib::lobby
