#include "tools/bake/levels/Choice.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

#include "tools/bake/levels/Dice.h"

namespace tib::bake {
namespace {

// Set aside for the steps or slopes in front of each stretch.
constexpr int jointColumns = 2;

bool isFilling(const std::string& entry) { return entry.ends_with('*'); }
int columnsOf(const Stretch& stretch) { return stretch.columns + jointColumns; }

bool suits(const Stretch& stretch, const LevelRecipe& recipe) {
  return (stretch.editions.empty() || std::ranges::count(stretch.editions, recipe.edition) != 0) &&
         std::ranges::includes(recipe.features, stretch.features);
}

bool hasAnyOf(const Stretch& stretch, const std::vector<std::string>& features) {
  return std::ranges::any_of(features, [&](const auto& name) { return stretch.features.contains(name); });
}

// A level starts gently, rests after its middle and ends with its test. `progress` runs from 0 to 1.
double difficultyWave(double progress) {
  constexpr double heights[] = {-1.5, -0.5, 0.3, -0.8, 0.2, 1};
  const double place = progress * (std::size(heights) - 1);
  const size_t before = std::min(static_cast<size_t>(place), std::size(heights) - 2);
  return std::lerp(heights[before], heights[before + 1], place - static_cast<double>(before));
}

// One in each third of the level, so that they grow harder as its stretches do.
void keepPots(const LevelRecipe& recipe, std::vector<Piece>& pieces) {
  std::vector<Piece*> places;
  for (Piece& piece : pieces) {
    if (piece.stretch && piece.stretch->hasPot && !piece.isSpare) places.push_back(&piece);
  }
  const size_t pots = recipe.pots;
  if (places.size() < pots) throw recipe.fault("its stretches have too few places for pots");
  for (size_t pot = 1; pot <= pots; ++pot) {
    const size_t first = places.size() * (pot - 1) / pots;
    const size_t end = places.size() * pot / pots;
    places[pot == 3 ? end - 1 : (first + end) / 2]->keepsPot = true;
  }
}

// A level's places among the campaign's beginnings: its world's and its number's, each for its part. Maps of
// the worlds are "Level" and their number, with a letter for a later part, and count by the level that the
// game plays from them. The bonus levels of an edition are one world, and the daily parts ("LevelA_2_7": the
// opening parts of tier 2) count in runs of eight of their tier and kind. The others (duskvale's other
// routes, the tutorial) are in no world.
std::vector<std::string> openingKeys(const LevelRecipe& recipe) {
  constexpr int levels = 96;
  constexpr int dailyRun = 8;
  const std::string& name = recipe.name;
  if (name.starts_with("Bonus")) return {"bonus " + recipe.edition};
  if (!name.starts_with("Level")) return {};
  char kind[2] = {};
  int tier = 0;
  int copy = 0;
  if (std::sscanf(name.c_str(), "Level%1[ABC]_%d_%d", kind, &tier, &copy) == 3)
    return {fmt::format("daily {} {} {}", kind, tier, (copy - 1) / dailyRun)};
  size_t end = 5;
  while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])) != 0) ++end;
  const std::string part = name.substr(end);
  const bool isPart =
      part.empty() || (part.size() == 1 && std::isalpha(static_cast<unsigned char>(part[0])) != 0);
  if (end == 5 || !isPart) return {};
  const int number = std::stoi(name.substr(5, end - 5));
  if (number > levels) return {};
  const int worldSize = recipe.edition == "3" ? 20 : recipe.edition == "duskvale" ? 10 : 8;
  return {fmt::format("world {} {} {}", recipe.edition, (number - 1) / worldSize, part),
          fmt::format("level {} {}", recipe.playedAs != 0 ? recipe.playedAs : number, part)};
}

}  // namespace

void Openings::take(const LevelRecipe& recipe, const Stretch& stretch) {
  for (const std::string& key : openingKeys(recipe)) _taken[key].insert(&stretch);
}

bool Openings::isTaken(const LevelRecipe& recipe, const Stretch& stretch) const {
  return std::ranges::any_of(openingKeys(recipe), [&](const std::string& key) {
    const auto taken = _taken.find(key);
    return taken != _taken.end() && taken->second.contains(&stretch);
  });
}

void Chooser::reserveOpenings(const std::vector<LevelRecipe>& recipes) {
  if (!_openings) return;
  for (const LevelRecipe& recipe : recipes) {
    const auto named = recipe.plan.empty() ? _library.end() : _library.find(recipe.plan.front());
    if (named != _library.end()) _openings->take(recipe, named->second);
  }
}

const Stretch* Chooser::use(const Stretch& stretch) {
  Use& use = _uses[&stretch];
  ++use.count;
  use.lastLevel = _level;
  return &stretch;
}

double Chooser::costOf(const Stretch& stretch, const LevelRecipe& recipe, const Wish& wish) {
  const Use& use = _uses[&stretch];
  const double excess = stretch.difficulty - wish.difficulty;
  const bool repeatsIdea =
      wish.previous && !stretch.features.empty() && wish.previous->features == stretch.features;

  double cost = excess > 0 ? 3 * excess : -1.5 * excess;
  cost += 0.5 * use.count + 12.0 / std::pow(_level - use.lastLevel, 1.3);
  if (wish.isThemed && hasAnyOf(stretch, recipe.theme)) cost -= 8;
  if (hasAnyOf(stretch, recipe.setting)) cost -= 5;
  if (repeatsIdea) cost += 2;
  return cost + 2 * Dice(recipe.name + recipe.seed + stretch.name).unit();
}

const Stretch* Chooser::best(const LevelRecipe& recipe, const Wish& wish) {
  const Stretch* best = nullptr;
  double leastCost = INFINITY;
  for (const auto& [name, stretch] : _library) {
    if (stretch.pool != wish.pool || columnsOf(stretch) > wish.mostColumns || !suits(stretch, recipe))
      continue;
    if (_uses[&stretch].lastLevel == _level) continue;
    if (wish.isOpening && _openings->isTaken(recipe, stretch)) continue;
    if (const double cost = costOf(stretch, recipe, wish); cost < leastCost) {
      best = &stretch;
      leastCost = cost;
    }
  }
  return best;
}

const Stretch* Chooser::pick(const LevelRecipe& recipe, const Wish& wish) {
  const Stretch* stretch = best(recipe, wish);
  return stretch ? use(*stretch) : nullptr;
}

// The best beginning that is new to the level's world and number, and no wider than the best of all, so that
// the plan's other entries have room beside it; a pool that has none gives the best of all.
const Stretch* Chooser::open(const LevelRecipe& recipe, const std::string& pool) {
  const Stretch* any = best(recipe, {pool, INT32_MAX, recipe.difficulty, true});
  if (!any) return nullptr;
  const Wish wish{.pool = pool,
                  .mostColumns = columnsOf(*any),
                  .difficulty = recipe.difficulty,
                  .isThemed = true,
                  .isOpening = true};
  const Stretch* stretch = best(recipe, wish);
  if (!stretch) stretch = any;
  _openings->take(recipe, *stretch);
  return use(*stretch);
}

// The fillings share the columns evenly, and what one leaves over goes to the next.
void Chooser::fill(const LevelRecipe& recipe, std::vector<std::vector<Piece>>& slots, int columns) {
  const auto fillings = static_cast<int>(std::ranges::count_if(recipe.plan, isFilling));
  int filled = 0;
  int used = 0;
  const double waveLength = std::max(1.0, columns - 24.0);
  Wish wish;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const std::string& entry = recipe.plan[slot];
    if (!isFilling(entry)) continue;
    wish.pool = entry.substr(0, entry.size() - 1);
    // The closing test is chosen while there is room for any stretch, and not from what happens to be left.
    const bool isLast = ++filled == fillings;
    const Stretch* test =
        isLast ? pick(recipe, {wish.pool, columns - used, recipe.difficulty + difficultyWave(1), true})
               : nullptr;
    if (test) columns -= columnsOf(*test);
    const int end = columns * filled / fillings;
    // Room for half a stretch is enough to begin one, as long as the level has room for all of it.
    for (constexpr int halfStretch = 12; used + halfStretch < end; used += columnsOf(*wish.previous)) {
      wish.mostColumns = columns - used;
      wish.difficulty = recipe.difficulty + difficultyWave(std::min(1.0, used / waveLength));
      wish.isThemed = !wish.isThemed;
      const Stretch* stretch = pick(recipe, wish);
      if (!stretch) break;
      slots[slot].push_back({wish.previous = stretch});
    }
    if (test) slots[slot].push_back({test});
    // An earlier filling may have left no room for this one.
    if (slots[slot].empty() && used == 0) throw recipe.fault("no stretch fits '" + entry + "'");
  }
}

// Where the plan lays floor up to a column, the stretches before it seldom reach it: the last filling before
// the floor is offered the stretches of its pool that suit it best for the room, with the closing test after
// them. The joining lays those that fit, in turn, so they count as used by no level.
void Chooser::addSpares(const LevelRecipe& recipe, std::vector<std::vector<Piece>>& slots) {
  const auto floor =
      std::ranges::find_if(recipe.plan, [](const std::string& entry) { return entry.starts_with('@'); });
  if (floor == recipe.plan.end()) return;
  const auto floorSlot = static_cast<size_t>(floor - recipe.plan.begin());
  size_t filling = floorSlot;
  while (filling > 0 && !isFilling(recipe.plan[filling - 1])) --filling;
  if (filling-- == 0 || slots[filling].empty()) return;
  // Without the joints, which level ground does not need: what is too much, the joining leaves out.
  int used = 0;
  for (size_t slot = 0; slot < floorSlot; ++slot) {
    for (const Piece& piece : slots[slot]) used += piece.stretch->columns;
  }
  const std::string& entry = recipe.plan[filling];
  Wish wish{.pool = entry.substr(0, entry.size() - 1),
            .mostColumns = std::atoi(floor->c_str() + 1) - used + jointColumns,
            .difficulty = recipe.difficulty + difficultyWave(0.9)};
  std::vector<Piece>& pieces = slots[filling];
  // Each with the last level that used it, which it is given back.
  std::vector<std::pair<const Stretch*, int>> offered;
  for (constexpr size_t mostSpares = 8; offered.size() < mostSpares;) {
    wish.isThemed = !wish.isThemed;
    const Stretch* spare = best(recipe, wish);
    if (!spare) break;
    offered.emplace_back(spare, std::exchange(_uses[spare].lastLevel, _level));
    pieces.insert(pieces.end() - 1, {.stretch = spare, .isSpare = true});
  }
  for (const auto& [spare, lastLevel] : offered) _uses[spare].lastLevel = lastLevel;
}

std::vector<Piece> Chooser::choose(const LevelRecipe& recipe) {
  ++_level;
  std::vector<std::vector<Piece>> slots(recipe.plan.size());
  int freeColumns = recipe.columns;
  bool isPastFloor = false;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const std::string& entry = recipe.plan[slot];
    if (isFilling(entry)) continue;
    if (entry.starts_with('@')) {
      slots[slot].push_back({.floorEnd = std::atoi(entry.c_str() + 1)});
      isPastFloor = true;
      continue;
    }
    const auto named = _library.find(entry);
    const Stretch* stretch = named != _library.end() ? use(named->second)
                             : slot == 0 && _openings
                                 ? open(recipe, entry)
                                 : pick(recipe, {entry, INT32_MAX, recipe.difficulty, true});
    if (!stretch) throw recipe.fault("no stretch fits '" + entry + "'");
    slots[slot].push_back({stretch});
    if (!isPastFloor) freeColumns -= columnsOf(*stretch);
  }
  fill(recipe, slots, freeColumns);
  addSpares(recipe, slots);

  std::vector<Piece> pieces;
  for (const auto& slot : slots) pieces.insert(pieces.end(), slot.begin(), slot.end());
  keepPots(recipe, pieces);
  return pieces;
}

}  // namespace tib::bake
