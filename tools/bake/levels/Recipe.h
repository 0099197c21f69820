// What one map is made of.
#pragma once

#include <map>
#include <set>

#include "tools/bake/Job.h"

namespace tib::bake {

struct LevelRecipe {
  std::string name;
  std::string edition;
  int look = 1;
  // Names of stretches and pools. "pool*" stands for as many as fit, and "@269" for floor up to that column.
  std::vector<std::string> plan;
  // Entries that go in after the plan's first.
  std::vector<std::string> opening;
  // Duskvale: the kinds of the maps that the level is played in.
  std::vector<std::string> parts;
  // How wide the map is to be, when the plan has something to fill it with.
  int columns = 240;
  double difficulty = 1;
  // What its stretches may hold, and what they are preferred for.
  std::set<std::string> features;
  std::vector<std::string> theme;
  // By this map and all before it in its file.
  std::set<std::string> introduced;
  // Features that give a world its character, and are welcome in every stretch.
  std::vector<std::string> setting;
  // Each stretch gets one of the given characters in place of the key.
  std::map<char, std::string> cast;
  int pots = 3;
  // Differences in height are joined by slopes instead of steps.
  bool hasSlopes = false;
  // Stretches lie higher or lower than the one before, by chance.
  bool isHilly = false;
  // Past 2, the stretches of the land take turns lying low and raised by up to this many rows: the camera
  // follows the hero up to them, and the ground drops from them at once.
  int relief = 2;
  // The chance that a stretch of the land with open, level ground gets a way of ledges above it, with coins
  // on it and a walker below; and, elsewhere on its level ground, a row of item blocks.
  double ledges = 0;
  double blocks = 0;
  // How many columns a way of ledges may run at most. Past the usual 8, a way that finds no room at the
  // length that its dice gave is laid shorter, down to 4.
  int longestWay = 8;
  // Walkers (`1`, and `2` from difficulty 4) added to each stretch of the land, for each step of difficulty.
  double walkers = 0;
  // The relief, blocks and walkers reach the roofed stretches of the land too, and a roof covers the steps
  // between two of them.
  bool isUnderRoofs = false;
  // Walkers may also stand on islands, shelves of terrain and ice, not only on level ground.
  bool isAloft = false;
  // Characters of flying enemies, one of which hovers over a pit of each stretch of the land, in the way of
  // the jump across.
  std::string flyers;
  // Each way of ledges also has item blocks over its ends.
  bool isWellPaid = false;
  // A tower: the stretches stand one upon the other.
  bool isStacked = false;
  // It gets a "Bonus" layer, which eases it after repeated failure.
  bool hasHelp = false;
  // A part of a daily run, which has to fit any other.
  bool isPart = false;
  // Of the camera's marks, from the bottom.
  int cameraRow = 0;
  // The camera stays at the bottom for a stretch that is no taller.
  int rowsInView = 9;
  std::string seed;
  // The number of the level that the game plays from this map, where the file swaps it with another.
  int playedAs = 0;

  std::filesystem::path file;
  int line = 0;

  SourceError fault(const std::string& message) const { return {file, line, name + ": " + message}; }
};

// In the order in which they are played. Throws a SourceError.
std::vector<LevelRecipe> readRecipes(const std::filesystem::path& file);

}  // namespace tib::bake
