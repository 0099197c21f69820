/*
 * Draws the mission board and replays what the last run added to it. settleMissions() brings the
 * save up to date first and returns four rows; everything after that is display. Each row shows
 * its state before the gain, then timed actions fill the bar, change the number, bring in the
 * check and send off the reward. The lobby's gem counter therefore trails the save: landing pieces
 * raise it step by step, and showMissionGems() closes the gap at once when the show is cut short.
 */
#include "game/daily/MissionPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/daily/InfoPanels.h"
#include "game/daily/MissionRules.h"
#include "game/daily/Period.h"
#include "platform/base/Random.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib::lobby {
namespace {

using hub::addNumber;
using hub::addPicture;

constexpr double rowPitch = 42;
// The horizontal scale for no progress, so that a sliver of the bar remains visible.
constexpr float emptyBar = 0.025f;

struct RewardIcon {
  std::string_view file;
  Point place;
  float scale;
};

/// In the order of `Reward::Icon`.
constexpr RewardIcon rewardIcons[] = {{"Gem.png", {175, 170}, 0.65f},
                                      {"Boost1.png", {176, 167}, 0.4f},
                                      {"Boost2.png", {176, 168}, 0.4f},
                                      {"Boost3.png", {176, 165}, 0.4f}};

/// A mission and its place on the board.
struct Line {
  // The references are borrowed and the Line lasts for one turn of the loop only. Actions run
  // later, so they must copy what they need instead of capturing the Line.
  Lobby& lobby;
  CCNode& panel;
  const MissionRow& row;
  // From 0 at the top. Each step lowers the row by rowPitch: y 170 becomes 86 for index 2.
  int index;

  /// Design points, as for the top row.
  Point at(double x, double y) const { return lobby.scaled(x, y - rowPitch * index); }
  const RewardIcon& icon() const { return rewardIcons[static_cast<int>(row.reward.icon)]; }
};

CCFiniteTimeAction* sound(std::string_view file) {
  return call([file] { playEffect(file); });
}

/// The gems are in the save already; this only moves the counter.
void countGemsIn(Lobby& lobby, int gems) {
  if (!lobby.gemUpdate) return;
  int& shown = lobby.counter.iCoins;
  // Capped by the save, so pieces that land after showMissionGems() add nothing extra: with 95
  // shown, 10 arriving and 100 saved, the counter stops at 100.
  shown = static_cast<int>(std::min<int64_t>(int64_t{shown} + gems, key::gems.asInt()));
}

void flyRewardPiece(const Line& line) {
  const int gems = line.row.reward.gemsPerPiece;
  CCSprite* piece = addPicture(line.panel, line.icon().file, line.at(175.5, 175), line.icon().scale, 1);
  piece->setOpacity(0);
  const double start = 1.5 + randomBelow(10) / 20.0;
  const auto arrive = hub::bound(line.lobby, [gems](Lobby& lobby) { countGemsIn(lobby, gems); });
  // Runs beside the movement below. The gems are counted 2.9 seconds after the start (0.4 + 2.1 +
  // 0.4), and the movement removes the piece only after 3.8 (1.1 + 0.8 + 1.9). Removal ends a
  // node's actions, so it must stay the later of the two.
  piece->runAction(sequence(delay(start),
                            line.index == lastMissionRow ? nullptr : sound("CheckPointFlag.caf"), fadeIn(0.4),
                            delay(2.1), fadeOut(0.4), gems > 0 ? call(arrive) : nullptr));

  const int x = randomBelow(40) - 20;
  const int y = randomBelow(40) - 20;
  // Gems leave towards the upper left, boosts towards the lower right.
  const Point goal = gems > 0 ? line.lobby.scaled(-40, 250) : line.lobby.scaled(340, 50);
  piece->runAction(sequence(delay(start), easeIn(moveTo(1.1, line.at(175.5 + x, 175 + y)), 1.15f), delay(0.8),
                            easeOut(jumpTo(1.9, goal, 85 * line.lobby.layout.iPadFactor), 1), removeSelf()));
}

CCNode* addCheck(const Line& line, Point position) {
  CCSprite* check = addPicture(line.panel, "dailyCheck.png", position, 1.1f, 2);
  // A mission completed earlier gets its check at once, and its reward does not fly again.
  if (!line.row.isJustCompleted) return check;
  check->setOpacity(0);
  check->runAction(sequence(delay(2.8), spawn(fadeIn(0.4), rotateBy(0.4, 360))));
  for (int i = 0; i < line.row.reward.pieces; ++i) flyRewardPiece(line);
  return check;
}

void addReward(const Line& line) {
  const RewardIcon& icon = line.icon();
  const Reward& reward = line.row.reward;
  const Point corner = line.at(185.5, 165);
  // For gems the total is shown, as one piece may stand for several; boosts are counted by the
  // piece.
  const int amount = reward.icon == Reward::Icon::gem ? reward.gems() : reward.pieces;
  CCNode* picture = addPicture(line.panel, icon.file, line.at(icon.place.x, icon.place.y), icon.scale, 1);
  CCNode* mark = line.row.isComplete() ? addCheck(line, corner)
                                       : addNumber(line.panel, std::to_string(amount), corner, 0.6f, 2);
  for (CCNode* node : {picture, mark}) node->runAction(pulse(node->scale() * 1.07f, node->scale() / 1.07f));
}

void addTask(const Line& line) {
  const MissionRow& row = line.row;
  CCSprite* symbol =
      addPicture(line.panel, fmt::format("missionSymbol_{}.png", row.kind), line.at(30, 170), 1, 1);
  // The delay shrinks with the index, so the symbols swell from the bottom row up: 0.15 seconds
  // for index 3, 0.6 for index 0.
  if (line.lobby.period.resetAnimation)
    symbol->runAction(sequence(delay(0.6 - 0.15 * line.index), scaleTo(0.2, 1.5f), scaleTo(0.2, 1)));
  if (row.gain >= 2) symbol->runAction(sequence(delay(1.5), blink(0.5, row.gain)));
  addCaption(line.lobby, line.panel, localizedString(fmt::format("missionText_{}", row.kind)),
             {hub::kabelFont, 7.25}, line.at(50, 179))
      .setAnchorPoint({0, 0.5});
}

float barScale(int progress, int target) {
  // 3 of 12 gives 0.25. Zero or negative progress falls back to the sliver, and so does a target
  // of 0, which would otherwise be a divisor.
  return progress > 0 && target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : emptyBar;
}

void addProgress(const Line& line) {
  const MissionRow& row = line.row;
  // Progress 7 with a gain of 3 starts at 4 and is then animated to 7.
  const int before = row.progress - row.gain;
  addPicture(line.panel, "dailyProgressBack.png", line.at(53, 164), 1, 1)->setAnchorPoint({0, 0.5});
  CCSprite* fill = addPicture(line.panel, "dailyProgress.png", line.at(54, 164), 1, 1);
  fill->setAnchorPoint({0, 0.5});
  fill->setScaleX(barScale(before, row.target));

  addPicture(line.panel, "dailyTrenn.png", line.at(138, 159), 1, 1);
  // Held by a Ref because the delayed callback below keeps a copy, which keeps the label alive
  // until it has run.
  const Ref<CCLabelBMFont> count =
      addNumber(line.panel, std::to_string(before), line.at(133.5, 160), 0.5f, 1);
  count->setAnchorPoint({1, 0.5});
  addNumber(line.panel, std::to_string(row.target), line.at(141, 160), 0.5f, 1)->setAnchorPoint({0, 0.5});

  if (row.gain == 0) return;
  fill->runAction(sequence(delay(1.5 + randomBelow(5) / 10.0), sound("BirdCollect.caf")));
  // Ends at 2.0 seconds, just when the number changes and before the check appears at 2.8.
  fill->runAction(sequence(delay(1.5), scaleTo(0.5, barScale(row.progress, row.target), 1)));
  count->runAction(
      sequence(delay(2), call([count, now = row.progress] { count->setString(std::to_string(now)); })));
}

CCSprite& addBoard(Lobby& lobby) {
  const Layout& layout = lobby.layout;
  CCSprite* board = nullptr;
  if (layout.isTablet) {
    board = addPicture(lobby, "MissionsBG.png", lobby.fromCentre(-114, -19), 1.07f, 1);
  } else if (layout.ScreenWidth == 480) {
    // The narrow phone has room between the back button and the league bar only for the board's own size.
    board = addPicture(lobby, "MissionsBG.png", lobby.fromCentre(-79, -20), 1, 1);
  } else {
    board =
        addPicture(lobby, "MissionsBG.png", lobby.fromCentre(layout.iPhoneX ? -112 : -100, -20), 1.15f, 1);
  }
  lobby.missions.MissionsBG = board;
  return *board;
}

}  // namespace

void calculateDailyMissions(Lobby& lobby) {
  // Must precede the drawing, which relies on rewards being in the save already.
  const std::array<MissionRow, 4> rows = settleMissions();
  CCSprite& panel = addBoard(lobby);
  addPeriodClock(lobby, panel);
  addMissionInfoButton(lobby, panel);
  for (int i = 0; i < std::ssize(rows); ++i) {
    const Line line{lobby, panel, rows[i], i};
    addReward(line);
    addTask(line);
    addProgress(line);
    // Notes the saved gems as the mark that showMissionGems() has to bring the counter up to.
    if (rows[i].isJustCompleted && lobby.gemUpdate) lobby.missions.gemsAfterPayment = key::gems.asInt();
  }
}

void removeMissionPanel(Lobby& lobby) {
  // Comes first because the flying pieces are children of the board and vanish with it, along with
  // the callbacks that would have counted their gems.
  showMissionGems(lobby);
  // Needs a board to be present. The exchange leaves no pointer to the removed one behind.
  std::exchange(lobby.missions.MissionsBG, nullptr)->removeFromParent();
}

void showMissionGems(Lobby& lobby) {
  // Taken and reset in one step, so a second call adds nothing. With 110 noted and 95 shown, 15
  // are added.
  const int paid = std::exchange(lobby.missions.gemsAfterPayment, 0);
  if (paid > lobby.counter.iCoins) countGemsIn(lobby, paid - lobby.counter.iCoins);
}

}  // namespace tib::lobby
