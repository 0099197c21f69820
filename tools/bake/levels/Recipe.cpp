/*
 * Flattens a file of nested TOML tables into one list of recipes, one for each map. readGroup
 * walks down the tables with a recipe passed by copy, so an inner table starts from what the outer
 * ones said and readKeys lays its own keys over that. A table without inner levels goes to
 * addCopies, and from there to addMap, by way of addParts if the level has parts. Introductions
 * are picked up from the last map in the growing list, so the order of the tables matters. Names
 * are swapped last, once all maps can be found.
 */
#include "tools/bake/levels/Recipe.h"

#include <algorithm>

#include "tools/bake/Toml.h"

namespace tib::bake {
namespace {

using KeyReader = void (*)(LevelRecipe&, const toml::node&);

// Both bounds are allowed: 0 and 1 pass, 1.01 is a fault.
double chanceOf(const toml::node& value) {
  const double chance = numberOf(value);
  if (chance < 0 || chance > 1) throw faultAt(value, "a chance lies between 0 and 1");
  return chance;
}

// How many walkers a stretch gets for each step of difficulty; more than the stretches of the land have room
// for is pointless.
double walkersOf(const toml::node& value) {
  const double walkers = numberOf(value);
  if (walkers < 0 || walkers > 3)
    throw faultAt(value, "walkers lie between 0 and 3 for each step of difficulty");
  return walkers;
}

// The entries go into the map inherited from the outer tables: a key given again replaces the
// choices for that character, and the other keys stay.
void readCast(LevelRecipe& recipe, const toml::node& table) {
  for (const auto& [character, choices] : tableOf(table)) {
    if (character.length() != 1 || textOf(choices).empty())
      throw faultAt(choices, "a cast gives one or more characters for one");
    recipe.cast[character.str()[0]] = textOf(choices);
  }
}

void readEdition(LevelRecipe& recipe, const toml::node& value) {
  recipe.edition = textOf(value);
  if (std::ranges::count(allEditions(), recipe.edition) == 0) throw faultAt(value, "unknown edition");
}

// Adds to the inherited set, so an inner table keeps the features of the outer ones and has no key
// to drop one.
void addFeatures(LevelRecipe& recipe, const toml::node& value) {
  for (const std::string& feature : textsOf(value)) recipe.features.insert(feature);
}

// The theme replaces the inherited one, but its names stay among the features: a theme of `b`
// inside a table with the theme `a` leaves `b` as the theme and both as features.
void readTheme(LevelRecipe& recipe, const toml::node& value) {
  recipe.theme = textsOf(value);
  addFeatures(recipe, value);
}

// Unlike readTheme, this leaves the features alone; addMap adds what has been introduced to them
// once the recipe is complete.
void readIntroduction(LevelRecipe& recipe, const toml::node& value) {
  recipe.theme = textsOf(value);
  recipe.introduced.insert(recipe.theme.begin(), recipe.theme.end());
}

void readSetting(LevelRecipe& recipe, const toml::node& value) {
  recipe.setting = textsOf(value);
  addFeatures(recipe, value);
}

// A key that a table leaves out keeps its inherited value. A new field that the file is to set
// needs an entry here, or readKeys refuses its key. The lambdas capture nothing, which lets them
// convert to plain function pointers.
const std::map<std::string_view, KeyReader> keyReaders = {
    {"name", [](LevelRecipe& recipe, const toml::node& value) { recipe.name = textOf(value); }},
    {"edition", readEdition},
    {"look", [](LevelRecipe& recipe, const toml::node& value) { recipe.look = integerOf(value, 1, 9); }},
    {"plan", [](LevelRecipe& recipe, const toml::node& value) { recipe.plan = textsOf(value); }},
    {"opening", [](LevelRecipe& recipe, const toml::node& value) { recipe.opening = textsOf(value); }},
    {"parts", [](LevelRecipe& recipe, const toml::node& value) { recipe.parts = textsOf(value); }},
    {"columns",
     [](LevelRecipe& recipe, const toml::node& value) { recipe.columns = integerOf(value, 1, 400); }},
    {"difficulty", [](LevelRecipe& recipe, const toml::node& value) { recipe.difficulty = numberOf(value); }},
    {"features", addFeatures},
    {"theme", readTheme},
    {"introduces", readIntroduction},
    {"setting", readSetting},
    {"cast", readCast},
    {"pots", [](LevelRecipe& recipe, const toml::node& value) { recipe.pots = integerOf(value, 0, 3); }},
    {"slopes",
     [](LevelRecipe& recipe, const toml::node& value) { recipe.hasSlopes = value.value_or(false); }},
    {"hilly", [](LevelRecipe& recipe, const toml::node& value) { recipe.isHilly = value.value_or(false); }},
    {"relief", [](LevelRecipe& recipe, const toml::node& value) { recipe.relief = integerOf(value, 0, 6); }},
    {"ledges", [](LevelRecipe& recipe, const toml::node& value) { recipe.ledges = chanceOf(value); }},
    {"long_ways",
     [](LevelRecipe& recipe, const toml::node& value) { recipe.longestWay = integerOf(value, 4, 16); }},
    {"blocks", [](LevelRecipe& recipe, const toml::node& value) { recipe.blocks = chanceOf(value); }},
    {"walkers", [](LevelRecipe& recipe, const toml::node& value) { recipe.walkers = walkersOf(value); }},
    {"under_roofs",
     [](LevelRecipe& recipe, const toml::node& value) { recipe.isUnderRoofs = value.value_or(false); }},
    {"aloft", [](LevelRecipe& recipe, const toml::node& value) { recipe.isAloft = value.value_or(false); }},
    {"flyers", [](LevelRecipe& recipe, const toml::node& value) { recipe.flyers = textOf(value); }},
    {"paid_ways",
     [](LevelRecipe& recipe, const toml::node& value) { recipe.isWellPaid = value.value_or(false); }},
    {"stacked",
     [](LevelRecipe& recipe, const toml::node& value) { recipe.isStacked = value.value_or(false); }},
    {"help", [](LevelRecipe& recipe, const toml::node& value) { recipe.hasHelp = value.value_or(false); }},
    {"part", [](LevelRecipe& recipe, const toml::node& value) { recipe.isPart = value.value_or(false); }},
    {"camera_row",
     [](LevelRecipe& recipe, const toml::node& value) { recipe.cameraRow = integerOf(value, 0, 9); }},
    {"view_rows",
     [](LevelRecipe& recipe, const toml::node& value) { recipe.rowsInView = integerOf(value, 1, 18); }},
    {"seed", [](LevelRecipe& recipe, const toml::node& value) { recipe.seed = textOf(value); }},
};

void readKeys(const toml::table& table, LevelRecipe& recipe) {
  for (const auto& [key, value] : table) {
    // Other functions read these four: readGroup takes `level` and `count`, addParts `kinds`, and
    // readRecipes `swapped`. Without the skip they would be refused as unknown.
    if (key == "level" || key == "count" || key == "swapped" || key == "kinds") continue;
    const auto reader = keyReaders.find(key.str());
    if (reader == keyReaders.end()) throw faultAt(value, "a level has no '" + std::string(key.str()) + "'");
    reader->second(recipe, value);
  }
}

void addMap(LevelRecipe map, std::vector<LevelRecipe>& recipes) {
  // This has to come before the opening goes in, since the place after the first entry exists only
  // in a plan that has one.
  if (map.name.empty() || map.plan.empty()) throw map.fault("a level needs a name and a plan");
  map.features.insert(map.introduced.begin(), map.introduced.end());
  // A plan of A, B with an opening of X, Y becomes A, X, Y, B.
  map.plan.insert(map.plan.begin() + 1, map.opening.begin(), map.opening.end());
  recipes.push_back(std::move(map));
}

// Each part is a copy of the whole level with the keys of its kind laid over it, so a kind
// overrides the level. Only addCopies calls this, and only for a level with parts, so the division
// by the count below is never by zero.
void addParts(const LevelRecipe& level, const toml::table& root, std::vector<LevelRecipe>& recipes) {
  constexpr const char* suffixes[] = {"", "b", "c"};
  const int count = static_cast<int>(level.parts.size());
  if (count > std::ssize(suffixes)) throw level.fault("a level has at most three parts");
  for (int index = 0; index < count; ++index) {
    const toml::table* kind = root["kinds"][level.parts[index]].as_table();
    if (!kind) throw level.fault("there is no kind of part called '" + level.parts[index] + "'");
    LevelRecipe part = level;
    // Only the first part keeps the level's opening. Clearing it before the kind is read lets a
    // later part still bring an opening of its own.
    if (index > 0) part.opening.clear();
    readKeys(*kind, part);
    part.name += suffixes[index];
    // Shares out the level's pots, the earlier parts taking the remainder: 3 pots over 2 parts
    // give 2 and 1. As this follows readKeys, it overrides any number that the kind gives.
    part.pots = level.pots / count + (index < level.pots % count ? 1 : 0);
    addMap(std::move(part), recipes);
  }
}

void addCopies(const LevelRecipe& recipe, int count, const toml::table& root,
               std::vector<LevelRecipe>& recipes) {
  for (int n = 1; n <= count; ++n) {
    LevelRecipe copy = recipe;
    // Only the first `{n}` is replaced, and 3 is its length: with a count of 2, `Run{n}` gives
    // Run1 and Run2. Scenery seeds its dice with the name, so numbered copies are dressed
    // differently.
    if (const size_t at = copy.name.find("{n}"); at != std::string::npos)
      copy.name.replace(at, 3, std::to_string(n));
    copy.parts.empty() ? addMap(copy, recipes) : addParts(copy, root, recipes);
  }
}

// `recipe` holds what the enclosing tables have said, and `recipes` the maps before it in the file.
void readGroup(const toml::table& table, LevelRecipe recipe, const toml::table& root,
               std::vector<LevelRecipe>& recipes) {
  recipe.line = static_cast<int>(table.source().begin.line);
  // Comes before readKeys, so that the table's own introductions are added to those of the map
  // before it.
  if (!recipes.empty()) recipe.introduced = recipes.back().introduced;
  readKeys(table, recipe);
  if (!table.contains("level"))
    return addCopies(recipe, table.contains("count") ? integerOf(table.at("count"), 1, 99) : 1, root,
                     recipes);

  for (const toml::node& inner : listOf(table.at("level"))) {
    // The call gets a copy, so nothing that an inner table sets reaches the next one by way of
    // `recipe`, apart from the theme added below.
    readGroup(tableOf(inner), recipe, root, recipes);
    // What a level has introduced may come again in those after it.
    if (const toml::node* theme = tableOf(inner).get("theme")) addFeatures(recipe, *theme);
  }
}

// The game plays some levels from each other's files.
void swapNames(const toml::node& pairs, std::vector<LevelRecipe>& recipes) {
  for (const toml::node& pair : listOf(pairs)) {
    const toml::array& numbers = listOf(pair);
    const auto named = [&](size_t index) -> LevelRecipe& {
      const int number = integerOf(numbers[index], 1, 999);
      const auto recipe = std::ranges::find(recipes, "Level" + std::to_string(number), &LevelRecipe::name);
      if (recipe == recipes.end()) throw faultAt(pair, "there is no such level");
      recipe->playedAs = number;
      return *recipe;
    };
    // The check has to precede the calls of `named`, which index the pair.
    if (numbers.size() != 2) throw faultAt(pair, "expected two level numbers");
    // For the pair 3 and 7, the map made as Level3 gets 3 as its playedAs and then the name
    // Level7, and the other way round. A later pair looks maps up by the names as already swapped.
    std::swap(named(0).name, named(1).name);
  }
}

}  // namespace

std::vector<LevelRecipe> readRecipes(const std::filesystem::path& file) {
  const toml::table root = readToml(file);
  LevelRecipe defaults;
  defaults.file = file;
  std::vector<LevelRecipe> recipes;
  // The root table is itself the outermost group, so its keys are the defaults for the whole file.
  // It is passed a second time because addParts looks up the kinds there from any depth.
  readGroup(root, defaults, root, recipes);
  if (const toml::node* pairs = root.get("swapped")) swapNames(*pairs, recipes);
  return recipes;
}

}  // namespace tib::bake
