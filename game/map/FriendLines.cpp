/*
 * Picks what a friend on the map says, from fixed tables with a wording for each kind of edition.
 * choose tries a random tip first, then a remark on the level, then the line for the friend's
 * index, and getNPCText fills in the number of pots. Since each text passes through fmt, a literal
 * brace in a table would have to be doubled.
 */
#include "game/map/FriendLines.h"

#include <fmt/core.h>

#include "platform/base/Random.h"

namespace tib::worldmap {
namespace {

struct Line {
  std::string_view text;
  // A line given with one text uses it in duskvale as well.
  std::string_view duskText = text;
};

// The first entry of levelRemarks belongs to this level and the rest follow in order, so level 4
// gets entry 1, the castle or the hospital.
constexpr int firstRemarkLevel = 3;

constexpr Line levelRemarks[] = {
    {"Irish Highlands! \nI like green hills.", "My Hometown... \nI everything is destroyed."},
    {"Such a cool Castle! \nIt's very challenging.", "A Hospital! \nbut no doctors here."},
    {"This level is fast! \nI see the rainbow. ", "This level is fast! \nI need more Ammo. "},
    {"I need a light! \nA nice spooky Cave.", "I need a light! \nWhat a spooky metro."},
};

constexpr Line aheadLines[] = {
    {"This level is awesome. \nSuch a great game :)"},
    {"Catch me if you can. \n"},
    {"A hard level! \nBut i can do it."},
    {"No brains here. \nMaybe in the next level.", "No Ammo here. \nMaybe in the next level."},
    {"I am small. \nBut i can do it."},
    {"I am so beautiful. \nDon't you think so?", "I am so scared. \nCan you help me?"},
    {"I am the Pirat. Trust\nme i find every coin.", "I am...\n... not a zombie!"},
    {"Hey Tib! :) \nHow are you doing?", "Hey Dude! :) \nHow are you doing?"},
    {"Hello my friend! \nTry to beat me."},
    {"A cool level. \nCan you come so far?"},
    {"The levels gets very \nvery hard here. ;)"},
    {"Try to get to this \nlevel .... haha"},
};

// Must stay as long as aheadLines, because choose checks the index against that table alone and
// then uses it for either.
constexpr Line behindLines[] = {
    {"This level is Awesome. \nI am soo happy."},
    {"I'm an angel. \nBut i can not fly. :/", "Don't steal my Boosters. \n......"},
    {"I am very smart. \nBut not very skilled."},
    {"Don't steal my brains. \n......", "Don't steal my Boosters. \n......"},
    {"Tib you are very quick. \nI'll try to catch you.", "Hey you are very quick. \nI'll try to catch you."},
    {"You've passed me. \nBut I'm still beautiful."},
    {"I am a pirate. \nDon't collect my gold!", "Hey Dude! :) \nHow are you doing?"},
    {"Hey Tib! \nPlease wait for me.", "Hey my friend! \nPlease wait for me."},
    {"Hello my friend! \nYou are OK.", "Hello my friend! \nYou are OK?"},
    {"Arrrrgh.... \nOne more time..."},
    {"Wait for me. \nI can't play so fast."},
    {"Wow.... You are the \nbest player i have seen."},
};

constexpr Line tips[] = {
    {"Did you know... \nBoosters are very useful"},
    {"Did you know... \ncollect Gems for boosters"},
    {"Did you know... \neach level has 3 goldpots", "Did you know... \neach level has 3 Goldstars"},
    {"Did you know... \n{} goldpots - special level",
     "Did you know... \neach character has different abilities"},
};

constexpr Line anywhere = {"I like the visuals! \nSuch a great Game :)"};

const Line& choose(int index, int level, bool isAhead) {
  // The first draw succeeds 14 times in 100 and the second gives 0 once in five, which falls
  // through to the other lines. A tip therefore comes up in about 11 of 100 calls. The 5 is one
  // more than the number of tips and has to grow with them.
  if (randomBelow(100) >= 86) {
    if (const int tip = randomBelow(5)) return tips[tip - 1];
  }
  const int remark = level - firstRemarkLevel;
  // Remarks are only for friends ahead of the player; one who is behind on the same level takes a
  // line by index.
  if (isAhead && remark >= 0 && remark < std::ssize(levelRemarks)) return levelRemarks[remark];
  // An index outside the tables, negative ones included, gets the general line, whether the friend
  // is ahead or behind.
  if (index < 0 || index >= std::ssize(aheadLines)) return anywhere;
  return (isAhead ? aheadLines : behindLines)[index];
}

}  // namespace

std::string getNPCText(const MapScene& map, int index, int level, bool vorPlayer) {
  const Line& line = choose(index, level, vorPlayer);
  // The format is chosen while running, hence fmt::runtime. Lines without a placeholder ignore the
  // number; with levelPerBonus 9 the tip on special levels says 27 goldpots.
  return fmt::format(fmt::runtime(map.edition.dusk() ? line.duskText : line.text),
                     3 * map.progress.levelPerBonus);
}

}  // namespace tib::worldmap
