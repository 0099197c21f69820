/*
 * Turns league points into what the player sees: a medal tier, the progress towards the next one,
 * and a short board of rivals. Tier and progress rest on the same spans, so a change to the spans
 * shifts both together. The rivals are fixed; only the player's row moves with the points.
 */
#include "game/hub/League.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "engine/render/sprites/CCAnimation.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "game/common/Keys.h"

namespace tib::hub {
namespace {

// Tier 1 lasts up to 399 points and each further tier 200, so tier 7 begins at 1400.
constexpr int firstTierSpan = 400;
constexpr int tierSpan = 200;
constexpr int highestTier = 7;

}  // namespace

int storeLeaguePoints(int64_t points) {
  const auto kept = static_cast<int>(std::clamp<int64_t>(points, 0, mostLeaguePoints));
  // The check value comes from the clamped points: 5200 is saved as 5000 with 186109. Both keys
  // must change together.
  key::leaguePointsCheck.set(kept * 37 + 1109);
  key::leaguePoints.set(kept);
  return kept;
}

int medalTier(int64_t points) {
  if (points < firstTierSpan) return 1;
  return static_cast<int>(std::min<int64_t>(highestTier, 2 + (points - firstTierSpan) / tierSpan));
}

float tierProgress(int points) {
  if (points < firstTierSpan) return static_cast<float>(std::max(points, 0)) / firstTierSpan;
  // Without this the remainder would start again from 0 within the highest tier. Below it, 650
  // points give 250 % 200 = 50, a quarter of tier 3.
  if (medalTier(points) == highestTier) return 1;
  return static_cast<float>((points - firstTierSpan) % tierSpan) / tierSpan;
}

std::string medalFrame(int tier, int frame) { return fmt::format("medalTournament_{}_{}.png", tier, frame); }

CCAction* medalSwing(int tier) {
  std::vector<CCSpriteFrame*> frames;
  // The way back stops at 1, because the loop itself brings 0 next and would otherwise show it
  // twice.
  for (const int frame : {0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1}) {
    frames.push_back(
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(medalFrame(tier, frame)));
  }
  return forever(animate(CCAnimation::animationWithSpriteFrames(frames, 0.085f)));
}

std::vector<Standing> leagueBoard(int points) {
  constexpr int rows = 5;
  std::vector<Standing> league = {{"John", 1160, "7"},  {"Grubb", 950, "4"}, {"Angel", 810, "2"},
                                  {"SAM", 690, "3"},    {"Super", 520, "1"}, {"Finn", 340, "5"},
                                  {"Colleen", 190, "6"}};
  // The rivals stand best first, so this count is also the player's index. A tie puts the player
  // ahead.
  const auto better =
      std::ranges::count_if(league, [points](const Standing& rival) { return rival.points > points; });
  league.insert(league.begin() + better, {"Player", points, "Player"});
  int place = 0;
  for (Standing& standing : league) standing.place = ++place;
  // Eight places, five shown, with the player in the middle where possible. At 600 points four
  // rivals are better and places 3 to 7 appear; at 0 points the window stops at places 4 to 8.
  const auto first = league.begin() + std::clamp<ptrdiff_t>(better - rows / 2, 0, place - rows);
  return {first, first + rows};
}

}  // namespace tib::hub
