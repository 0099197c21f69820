#include "tools/playtest/autoplay/Quest.h"

#include "game/gui/Gui.h"

namespace tib {
namespace {

constexpr int footingBits = 20;
constexpr uint32_t fightStage = 15;
/// What taking a pot is worth, and what a whole fight is.
constexpr float potWorth = 12;
constexpr float fightWorth = 200;

bool endsByClock(const Level& level) { return level.run.bonusLevelEnabled != 0 && !level.edition.dusk(); }

}  // namespace

bool isWon(const Level& level) { return level.outcome.Gewonnen_ || level.gui().state().course.Gewonnen; }

Quest::Quest(const Level& level, bool wantsPots) : _level(level), _atlas(level) {
  for (const CCSprite& pot : level.objects.animationArray) {
    if (wantsPots && pot.Type == prop::pot && !level.gui().hasPot(pot.goldtopf))
      _legs.push_back({_atlas.routeTo(pot.position()), pot.goldtopf});
  }
  if (const int start = _atlas.nearestTo(heroOnMap(level)); start != Atlas::nowhere)
    std::ranges::stable_sort(_legs, {}, [&](const Leg& leg) { return leg.route.distance[start]; });
  _legs.push_back({routeToFinish(), 0, fightWorth});

  for (size_t leg = _legs.size() - 1; leg-- > 0;) {
    // From wherever the pot can be taken, however far back the hero may land.
    float longest = 0;
    for (size_t from = 0; from < _legs[leg].route.next.size(); ++from) {
      const float onward = _legs[leg + 1].route.distance[from];
      if (_legs[leg].route.distance[from] < 12 && onward < Atlas::unreachable)
        longest = std::max(longest, onward);
    }
    _legs[leg].beyond = _legs[leg + 1].beyond + longest + potWorth;
  }
}

Atlas::Route Quest::routeToFinish() const {
  const Terrain& terrain = _level.terrain;
  if (endsByClock(_level)) {
    const double lastInView =
        std::min<double>(terrain.columns - 3, 15 - _level.view.rightboarder / _level.ts());
    return _atlas.routeTo(Point(lastInView, 0) * _level.ts(), terrain.rows);
  }
  const CCSprite& rainbow = *_level.objects.EndRainbow;
  const double tilesIn = !_level.edition.dusk() ? 0.5 : _level.run.isLastPart() ? -1 : 2.5;
  return _atlas.routeTo(rainbow.position() - terrain.scroll() + Point(tilesIn * _level.ts(), 0),
                        static_cast<int>(rainbow.contentSize().height / 2 / _level.ts()) + 1);
}

size_t Quest::currentLeg() const {
  size_t leg = 0;
  while (_legs[leg].pot != 0 && _level.gui().hasPot(_legs[leg].pot)) ++leg;
  return leg;
}

Quest::Standing Quest::standing(int heartsBefore) const {
  const gameGUI& gui = _level.gui();
  if (_level.hero.Zustand == pose::dead || gui.bGameOver() || gui.iHerz() < heartsBefore)
    return Standing::failed;
  if ((isWon(_level) || isFighting()) && currentLeg() + 1 < _legs.size()) return Standing::failed;
  return isWon(_level) ? Standing::won : Standing::underWay;
}

std::optional<Quest::Station> Quest::station() const {
  if (isFighting()) return _level.hero.isOnGround() ? std::optional(stationInFight()) : std::nullopt;
  const int footing = _atlas.footingOf(_level);
  if (footing == Atlas::nowhere) return {};
  const size_t leg = currentLeg();
  const float remaining = _legs[leg].route.distance[footing] + _legs[leg].beyond;
  // Where only the clock ends a level, lasting is progress too.
  const int seconds = endsByClock(_level) ? _level.gui().iTime() : 0;
  const auto stage = static_cast<uint32_t>(leg) + (static_cast<uint32_t>(std::max(seconds, 0)) / 2 << 4);
  return Station{stage << footingBits | static_cast<uint32_t>(footing),
                 remaining + static_cast<float>(seconds)};
}

Quest::Station Quest::stationInFight() const {
  const float health = std::max(_level.gui().Balken_Green()->scaleX(), 0.0f);
  const bool isArmed = _level.gui().iZapfen() > 0;
  const bool isOver = _level.fight.phase == Fight::Phase::over;
  const auto place = static_cast<uint32_t>(std::max(heroOnMap(_level).x, 0.0) / _level.ts() / 2) & 0x1ff;
  const uint32_t state = static_cast<uint32_t>(health * 50) << 11 | isOver << 10 | isArmed << 9 | place;
  return {fightStage << footingBits | state, (fightWorth - 30) * health + (isOver ? 0 : isArmed ? 10 : 15)};
}

std::string Quest::describe(uint32_t key) const {
  const uint32_t stage = key >> footingBits & 15;
  if (stage == fightStage) return "in the fight";
  const Cell cell = _atlas[static_cast<int>(key & ((1 << footingBits) - 1))].cell;
  const int pot = _legs[stage].pot;
  return fmt::format("in column {}, {} rows up, on the way to {}", cell.x, _level.terrain.rows - 1 - cell.y,
                     pot == 0 ? "the finish" : fmt::format("pot {}", pot));
}

}  // namespace tib
