#pragma once

#include "game/level/state/Level.h"
#include "tools/playtest/autoplay/Atlas.h"

namespace tib {

bool isWon(const Level& level);

/// What there is to do in a level, in order, and how much of it is left.
class Quest {
public:
  enum class Standing { underWay, won, failed };

  Quest(const Level& level, bool wantsPots);

  const Atlas& atlas() const { return _atlas; }
  /// To the next thing that is wanted, or else to the finish.
  const Atlas::Route& route() const { return _legs[currentLeg()].route; }
  bool isFighting() const { return _level.outcome.bossFight; }
  /// Losing a heart counts as failing, so a level that is won can be won by a hero who has only one.
  Standing standing(int heartsBefore) const;

  /// A place and a state of affairs to try things from. Two with the same key count as the same.
  struct Station {
    uint32_t key = 0;
    /// What is left to do, roughly in tiles.
    float remaining = 0;
  };
  /// None while the hero is in the air.
  std::optional<Station> station() const;
  /// For telling where a search got stuck.
  std::string describe(uint32_t key) const;

private:
  struct Leg {
    Atlas::Route route;
    /// A pot, a plunger or a letter; null for the finish.
    const CCSprite* target = nullptr;
    /// The length of all the legs after it.
    float beyond = 0;
  };

  void planErrands();
  bool isDone(const CCSprite& target) const;
  size_t currentLeg() const;
  Atlas::Route routeToFinish() const;
  Station stationInFight() const;

  const Level& _level;
  Atlas _atlas;
  std::vector<Leg> _legs;
};

}  // namespace tib
