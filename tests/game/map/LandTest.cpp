/*
 * Checks the land of the map itself: which levels, paths, fog, friends and pots it shows for a
 * given save, and that each level can be tapped. The tests write the save first, because the map
 * works out what to show when enter() or open() builds it. Some then compare the values that the
 * map has stored in return, since the next visit is measured against those. Many repeat their
 * steps for several editions, with use() at the start of each round.
 */
#include "game/common/Popups.h"
#include "game/map/Paths.h"
#include "tests/game/map/MapTest.h"

namespace tib {
namespace {

using namespace worldmap;

using LandTest = MapTest;

TEST_F(LandTest, EveryEditionHasEveryLevelWithinReachOfATap) {
  const struct {
    std::string_view edition, device;
    // Editions 1 and 2 have a bonus level after every 8 levels, 96 / 8 = 12, and edition 3 after
    // every 10, which gives 9 full groups.
    size_t bonuses;
  } cases[] = {
      {"1", "phone-small", 12}, {"2", "tablet", 12}, {"3", "phone-wide", 9}, {"duskvale", "phone", 6}};
  for (const auto& [edition, device, bonuses] : cases) {
    SCOPED_TRACE(edition);
    use(edition, device);
    // There is no level 97, so the highest level has to stop at 96.
    openAndSettle(97, {{key::mapLevelAnimation, "96"}});
    EXPECT_EQ(key::highestLevel.asText(), "96");
    EXPECT_EQ(buttons(button::bonus).size(), bonuses);
    std::vector<int> levels = {801, 802, 803, 804, 805};
    for (int level = 1; level <= 96; ++level) levels.push_back(level);
    for (const int level : levels) {
      tapOnMap(levelButton(level));
      ASSERT_TRUE(showsPreview()) << level;
      // A tap that lands on a neighbour also opens a preview, so the number is checked as well.
      ASSERT_EQ(map().selectedLevel, level);
      wait(0.4);
      // The preview has to be gone before the next tap, or it would still count as shown for the
      // next level.
      press("pushClosePopupDelay");
      wait(0.3);
    }
  }
}

TEST_F(LandTest, TheTutorialsCameraReachesItsLessonsAndNoLevel) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition, "phone-wide");
    open(1, {{key::tutorialVar, 5}, {key::mapLevelAnimation, "5"}});
    // This is far beyond the edge of the land. The next frame brings the camera back to its limit,
    // and the screen's upper right corner then marks the farthest spot it can show.
    world().setPosition({-5000, -5000});
    frames(1);
    const Point farthest = spotUnder(map(), map().layout.centre() * 2);
    for (int step = 1; step <= 5; ++step) {
      const Point lesson = levelButton(800 + step).position();
      // This is the lower left corner of the button of a normal level. If it lies beyond the
      // farthest spot in x or in y, no part of the button comes into view.
      const Point corner = levelButton(step).position() - levelButton(step).contentSize().centre();
      EXPECT_TRUE(Rect(172, 122, 357, 117).contains(lesson)) << step;
      EXPECT_TRUE(corner.x > farthest.x || corner.y > farthest.y) << step;
    }
  }
}

TEST_F(LandTest, ShowsWhatHasBeenReachedAndWon) {
  // The ninth code belongs to level 9. It counts as two pots, the first and the third, so the
  // middle mark below is the faint one, with opacity 100.
  open(10, {{key::potCodes, potCodes({0, 0, 0, 0, 0, 0, 0, 0, 7})}});
  for (int level = 1; level <= 11; ++level) EXPECT_EQ(levelButton(level).visible(), level <= 10) << level;
  EXPECT_EQ(map().markers.playersHead->position(), levelButton(10).position());
  EXPECT_THAT(texts(map().controls.mapAllPots), ElementsAre("002", "303"));
  EXPECT_EQ(std::ranges::count_if(buttons(button::bonus), &CCNode::visible), 2);

  // The marks hang up to 30 below the button's middle, and the level's number stands 15 to 40
  // above it.
  const auto isNearNine = [&](const CCNode* node, double low, double high) {
    const Point offset = node->position() - levelButton(9).position();
    return std::abs(offset.x) < 30 && offset.y > low && offset.y < high;
  };
  std::vector<int> marks;
  for (const CCSprite* mark : findAll<CCSprite>(map().markers.potMarks)) {
    if (isNearNine(mark, -30, 0)) marks.push_back(mark->opacity());
  }
  EXPECT_THAT(marks, ElementsAre(255, 100, 255));

  const std::vector<CCLabelBMFont*> labels = findAll<CCLabelBMFont>(&world());
  // One label holds the numbers of all levels, so level 9's glyphs have to be picked out by their
  // place.
  ASSERT_EQ(labels.size(), 1u);
  // Keyed by x, the glyphs come out from left to right. They are compared by their picture in the
  // font with those of a new label, and level 9 reads "2-1" because a world has 8 levels.
  std::map<double, Rect> glyphs;
  for (const CCSprite* glyph : findAll<CCSprite>(labels[0])) {
    if (isNearNine(glyph, 15, 40)) glyphs[glyph->position().x] = glyph->textureRect();
  }
  ASSERT_EQ(glyphs.size(), 3u);
  auto glyph = glyphs.begin();
  for (const CCSprite* expected :
       findAll<CCSprite>(CCLabelBMFont::labelWithString("2-1", labels[0]->fntFile()))) {
    EXPECT_EQ(glyph++->second, expected->textureRect());
  }
}

TEST_F(LandTest, FogCoversAPathUntilItsLevelIsReached) {
  // The cell is looked up with all levels reached, because a path under fog has gid 0 and could
  // not be found.
  open(96);
  const Point cell = cellsWhere([](Point at) {
                       return map().land.DekoFog.gid(at) != 0 && map().land.Pfad.gid(at) != 0;
                     }).at(0);
  const int level = map().land.number(cell);

  set({{key::highestLevel, level - 1}});
  enter();
  EXPECT_EQ(map().land.Deko.gid(cell), map().land.DekoFog.gid(cell));
  EXPECT_EQ(map().land.Pfad.gid(cell), 0u);

  set({{key::highestLevel, level}});
  enter();
  EXPECT_NE(map().land.Deko.gid(cell), map().land.DekoFog.gid(cell));
  wait(2.5);
  // The path fades in: half of 255 is reached after 2.5 seconds, and the full value by 5.1.
  EXPECT_NEAR(map().land.Pfad.tile(cell)->opacity(), 127, 4);
  wait(2.6);
  EXPECT_EQ(map().land.Pfad.tile(cell)->opacity(), 255);
}

TEST_F(LandTest, AboutAThirdOfTheFriendsMoveOnAfterANewLevel) {
  prepare(10);
  int moves = 0;
  for (int visit = 0; visit < 12; ++visit) {
    set({{key::friendLevels, ValueArray(13, 7)}, {key::newLevel, "TRUE"}});
    enter();
    moves += static_cast<int>(std::ranges::count(key::friendLevels.value().asArray(), Value(8)));
  }
  // 0.34 * 156 is about 53. The standard deviation is close to 6, so a tolerance of 18 lets a fair
  // draw fail only rarely.
  EXPECT_NEAR(moves, 0.34 * 13 * 12, 18);

  const auto friendsByLevel8 = [] {
    return std::ranges::count_if(buttons(button::friendFrame), [](const CCSprite* frame) {
      const Point offset = frame->position() - levelButton(8).position();
      return offset.x > 30 && offset.x < 75 && std::abs(offset.y - offset.x - 5) < 0.01;
    });
  };
  const Value moved = key::friendLevels.value();
  // The new levels are stored at once, but the frames still stand at the old level and arrive
  // later.
  EXPECT_EQ(friendsByLevel8(), 0);
  wait(4.4);
  EXPECT_EQ(friendsByLevel8(), std::ranges::count(moved.asArray(), Value(8)));
  // This visit comes without a new level, so no friend may move.
  enter();
  EXPECT_EQ(key::friendLevels.value(), moved);
}

TEST_F(LandTest, DuskvalesSecretLevelOpensWithItsRoute) {
  use("duskvale");
  open(3);
  EXPECT_EQ(map().land.number(secretCell1B), 700);

  set({{key::alternativeRoute1, 2},
       {key::alternativeLevel, true},
       {key::alternativePotCodes, ValueArray{0, 13}}});
  enter();
  wait(1.6);
  EXPECT_EQ(key::alternativeRoute1.asInt(), 1);
  EXPECT_EQ(map().markers.playersHead->position(), levelButton(3, true).position());
  EXPECT_THAT(texts(map().controls.mapAllPots), ElementsAre("003", "318"));
  // The preview has to name the secret level, and the flag has to survive the tap, as level 3 has
  // a button of its own.
  tapOnMap(levelButton(3, true));
  EXPECT_THAT(texts(map().preview.PopUpMap), Contains("1 - B"));
  EXPECT_TRUE(key::alternativeLevel.asBool());
}

TEST_F(LandTest, APotCountIsMeasuredAgainstTheLastVisit) {
  // `full` levels with all three pots, and one more with `last`.
  const auto codes = [](int full, int last) {
    ValueArray stored(full, 3);
    stored.emplace_back(last);
    stored.resize(320, 0);
    return stored;
  };
  // The lessons have pots too. With these at 0 the sums below come from `codes` alone.
  const Entries noLessons = {{key::tutLevelA, 0},
                             {key::tutLevelB, 0},
                             {key::tutLevelC, 0},
                             {key::tutLevelD, 0},
                             {key::tutLevelE, 0}};
  const auto visit = [&](std::string_view edition, int level, Entries entries) {
    entries.insert(entries.end(), noLessons.begin(), noLessons.end());
    use(edition);
    open(level, entries);
  };
  const auto worlds = [](std::initializer_list<int> first) {
    ValueArray stored(first.begin(), first.end());
    stored.resize(35, 0);
    return stored;
  };

  // A world whose last pot was found celebrates only after an older level was replayed, and only once.
  for (const auto& [replayed, celebrated] : {std::pair{"5", 1}, {"20", 0}}) {
    visit("3", 20,
          {{key::potCodes, codes(10, 0)}, {key::potsPerWorld, worlds({27})}, {key::selectedLevel, replayed}});
    EXPECT_EQ(map().progress.allPotsCollected, celebrated) << replayed;
    EXPECT_EQ(key::potsPerWorld.intAt(0), 30);
  }
  visit("3", 20,
        {{key::potCodes, codes(10, 0)}, {key::potsPerWorld, worlds({30})}, {key::selectedLevel, "5"}});
  EXPECT_EQ(map().progress.allPotsCollected, 0);
  // A world whose bonus level was entered keeps its mark, and hides a completion found before it.
  visit("3", 20,
        {{key::potCodes, codes(10, 0)}, {key::potsPerWorld, worlds({27, 31})}, {key::selectedLevel, "5"}});
  EXPECT_EQ(map().progress.allPotsCollected, 0);
  // 31 is more than a world's 30 pots, so it can't be a count. It is the mark of the bonus level
  // and must not be overwritten by one.
  EXPECT_EQ(key::potsPerWorld.intAt(1), 31);

  // Crossing two costume prices since the last visit announces both.
  visit("1", 96, {{key::potCodes, codes(76, 2)}, {key::savedPots, 95}, {key::characterInfoUpdate, 0}});
  EXPECT_EQ(map().progress.currentPotsVar, 230);
  EXPECT_EQ(key::characterInfoUpdate.asInt(), 2);
  EXPECT_EQ(key::savedPots.asInt(), 230);

  // The tournament opens once, and only in the edition that has it.
  for (const std::string_view edition : everyEdition) {
    // 8 * 3 + 1 = 25 pots, just enough, after 20 at the last visit. The count is stored in each
    // edition, also where no popup follows.
    visit(edition, 20, {{key::potCodes, codes(8, 1)}, {key::potsUnlockedTournament, 20}});
    EXPECT_EQ(map().league.tournamentUnlockedPopup != nullptr, edition == "1") << edition;
    EXPECT_EQ(key::potsUnlockedTournament.asInt(), 25) << edition;
  }
}

TEST_F(LandTest, ADamagedSaveStillGivesAPlayableMap) {
  for (const std::string_view edition : everyEdition) {
    use(edition);
    // The values are too short, empty, missing or of the wrong type. A bonus interval of 0 has to
    // be replaced by the edition's own, 10 or 8, before the map can be used.
    openAndSettle(40, {{key::potCodes, ValueArray{3}},
                       {key::potsPerWorld, Value()},
                       {key::alternativePotCodes, "none"},
                       {key::medals, ValueArray{}},
                       {key::friendLevels, ValueArray{5}},
                       {key::levelPerBonus, 0}});
    EXPECT_EQ(map().progress.levelPerBonus, map().edition.is(3) ? 10 : 8) << edition;
    tapOnMap(levelButton(40));
    EXPECT_TRUE(showsPreview()) << edition;
  }
}

TEST_F(LandTest, AStorySignsComicCanBeClosedInEveryEdition) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition);
    openAndSettle(3);
    // The sign is near the third lesson, so the camera goes there before the press.
    world().setPosition(centredOn(map(), levelButton(803).position()));
    press("pushStory");
    EXPECT_FALSE(isLive("pushLocate"));
    // The shop would open under the comic.
    press("pushCoin");
    EXPECT_FALSE(OpenCoinShop::sharedInstance());
    // Comics differ in how a page is turned, so each round tries the buttons first and then a tap.
    // The limit of 40 rounds ends the loop if the comic never closes, and the checks below then
    // fail.
    for (int page = 0; page < 40 && map().overlays.storyPop; ++page) {
      wait(1);
      isLive("pushContinue") ? press("pushContinue")
      : isLive("pushBack")   ? press("pushBack")
                             : tap({300, 250});
    }
    EXPECT_FALSE(map().openPopup);
    EXPECT_TRUE(isLive("pushLocate"));
  }
}

}  // namespace
}  // namespace tib
