/*
 * Splits a level into legs, one for each wanted target and a last one for the finish, and plans
 * all their routes in the constructor. Progress is not stored: currentLeg reads it from the live
 * level, and route, standing and station follow from that. A station packs leg and footing into a
 * key and estimates what is left; describe unpacks such a key. The legs point at the level's own
 * sprites, which must outlive the quest.
 */
#include "tools/playtest/autoplay/Quest.h"

#include "game/gui/Gui.h"

namespace tib {
namespace {

// A key holds the footing in its low 20 bits and the stage above them. The stage's low four bits
// are the leg, and 15 stands for the fight, so leg numbers must stay below that.
constexpr int footingBits = 20;
constexpr uint32_t fightStage = 15;
/// What taking a pot is worth, and what a whole fight is.
constexpr float potWorth = 12;
constexpr float fightWorth = 200;

bool endsByClock(const Level& level) { return level.run.bonusLevelEnabled != 0 && !level.edition.dusk(); }

bool isLetter(const CCSprite& object) {
  return object.Type == prop::coin && object.goldtopf == prop::miniGamePrize;
}

std::string nameOf(const CCSprite* target) {
  if (!target) return "the finish";
  if (target->Type == prop::pot) return fmt::format("pot {}", target->goldtopf);
  return isLetter(*target) ? fmt::format("letter {}", target->animationVar) : "a plunger";
}

}  // namespace

bool isWon(const Level& level) { return level.outcome.Gewonnen_ || level.gui().state().course.Gewonnen; }

Quest::Quest(const Level& level, bool wantsPots) : _level(level), _atlas(level) {
  if (wantsPots) planErrands();
  _legs.push_back({routeToFinish(), nullptr, fightWorth});

  // Runs backwards, as each leg builds on the one after it. If the finish is worth 200 and lies at
  // most 40 from the footings around the last pot, that pot's leg gets 200 + 40 + 12 = 252. Taking
  // the pot from one of them then leaves at most 240, so the estimate falls instead of rising with
  // the new route.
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

// Duskvale's plungers and letters are wanted with the pots.
void Quest::planErrands() {
  const Objects& objects = _level.objects;
  for (const CCSprite& pot : objects.animationArray) {
    if (pot.Type == prop::pot && !isDone(pot)) _legs.push_back({_atlas.routeTo(pot.position()), &pot});
  }
  for (const CCSprite& plunger : objects.itemArray) {
    if (_level.edition.dusk() && plunger.Type == kind::plunger && !isDone(plunger))
      _legs.push_back({_atlas.routeTo(plunger.position() - _level.terrain.scroll()), &plunger});
  }
  // Errands are sorted by their distance from the hero's start. The finish is added only
  // afterwards, so it stays last, and every leg here has a target to read.
  if (const int start = _atlas.nearestTo(heroOnMap(_level)); start != Atlas::nowhere)
    std::ranges::stable_sort(_legs, {}, [&](const Leg& leg) { return leg.route.distance[start]; });

  // Letters go right behind the first plunger whose taubenVar is 0, in the order of the array.
  // Without such a plunger they are left out. The iterator is renewed by each insert, which may
  // move the vector.
  auto last = std::ranges::find_if(
      _legs, [](const Leg& leg) { return leg.target->Type == kind::plunger && leg.target->taubenVar == 0; });
  for (const CCSprite& letter : objects.animationArray) {
    if (last != _legs.end() && isLetter(letter))
      last = _legs.insert(last + 1, {_atlas.routeTo(letter.position()), &letter});
  }
}

bool Quest::isDone(const CCSprite& target) const {
  if (target.Type == kind::plunger) return target.help != 0;
  return target.Type == prop::pot ? _level.gui().hasPot(target.goldtopf) : target.Type == prop::collected;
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

// Ends at the finish at the latest, whose target is null.
size_t Quest::currentLeg() const {
  size_t leg = 0;
  while (_legs[leg].target && isDone(*_legs[leg].target)) ++leg;
  return leg;
}

Quest::Standing Quest::standing(int heartsBefore) const {
  const gameGUI& gui = _level.gui();
  const bool isLastLeg = currentLeg() + 1 >= _legs.size();
  // Before the hearts: a race's result sets them to two as it opens.
  if (isWon(_level) && isLastLeg) return Standing::won;
  if (_level.hero.Zustand == pose::dead || gui.bGameOver() || gui.iHerz() < heartsBefore)
    return Standing::failed;
  const CCSprite* target = _legs[currentLeg()].target;
  if (target && isLetter(*target) && _level.objects.miniGameTime == 1) return Standing::failed;
  // Winning or starting the fight with an errand still open counts as failed.
  if ((isWon(_level) || isFighting()) && !isLastLeg) return Standing::failed;
  return Standing::underWay;
}

std::optional<Quest::Station> Quest::station() const {
  if (isFighting()) return _level.hero.isOnGround() ? std::optional(stationInFight()) : std::nullopt;
  const int footing = _atlas.footingOf(_level);
  if (footing == Atlas::nowhere) return {};
  const size_t leg = currentLeg();
  const float remaining = _legs[leg].route.distance[footing] + _legs[leg].beyond;
  // Where only the clock ends a level, lasting is progress too.
  const int seconds = endsByClock(_level) ? _level.gui().iTime() : 0;
  // The clock counts in steps of two seconds above the four bits of the leg. Leg 2 with 41 seconds
  // gives (20 << 4) + 2 = 322, so the same footing becomes a new station as time runs on.
  const auto stage = static_cast<uint32_t>(leg) + (static_cast<uint32_t>(std::max(seconds, 0)) / 2 << 4);
  return Station{stage << footingBits | static_cast<uint32_t>(footing),
                 remaining + static_cast<float>(seconds)};
}

Quest::Station Quest::stationInFight() const {
  const float health = std::max(_level.gui().Balken_Green()->scaleX(), 0.0f);
  const bool isArmed = _level.gui().iZapfen() > 0;
  const bool isOver = _level.fight.phase == Fight::Phase::over;
  const auto place = static_cast<uint32_t>(std::max(heroOnMap(_level).x, 0.0) / _level.ts() / 2) & 0x1ff;
  // From the low end: nine bits of place in steps of two tiles, one for being armed, one for the
  // fight being over, then health in fiftieths. With full health the estimate is 185, or 180 when
  // armed, so picking up a pine cone counts as progress.
  const uint32_t state = static_cast<uint32_t>(health * 50) << 11 | isOver << 10 | isArmed << 9 | place;
  return {fightStage << footingBits | state, (fightWorth - 30) * health + (isOver ? 0 : isArmed ? 10 : 15)};
}

std::string Quest::describe(uint32_t key) const {
  // The mask drops the clock, so 322 gives leg 2 again. The fight must be ruled out first, because
  // its low bits are no footing.
  const uint32_t stage = key >> footingBits & 15;
  if (stage == fightStage) return "in the fight";
  const Cell cell = _atlas[static_cast<int>(key & ((1 << footingBits) - 1))].cell;
  std::string text = fmt::format("in column {}, {} rows up, on the way to {}", cell.x,
                                 _level.terrain.rows - 1 - cell.y, nameOf(_legs[stage].target));
  for (const Leg& leg : std::span(_legs).subspan(stage)) {
    if (leg.route.distance[_atlas.nearestTo(heroOnMap(_level))] < Atlas::unreachable) continue;
    return fmt::format("{}; {} in column {:.0f} seems out of reach", text, nameOf(leg.target),
                       std::floor(leg.route.goal.x / _level.ts()));
  }
  return text;
}

}  // namespace tib
