/*
 * Gives the map tests a running game with seeded storage and shortcuts into the live map. The
 * seeding step launches with defaults and swaps the level and lobby routes for empty scenes, then
 * the entering step shows the map through its real route. Level starts end up in a list that the
 * tests read, so no real level has to run. The static helpers read the shared map scene directly
 * and hold no state, so they work only while a map exists.
 */
#pragma once

#include "game/common/Routes.h"
#include "game/map/Camera.h"
#include "game/map/MapScene.h"
#include "tests/support/GameTest.h"

namespace tib {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// The real map of a player who has finished the tutorial. Levels and the lobby are empty scenes.
class MapTest : public GameTest {
protected:
  /// Prepares a plain return to `level`, unless `entries` say otherwise.
  void prepare(int level, const Entries& entries = {}) {
    // The defaults go in first and the caller's entries are set afterwards, so an entry for the
    // same key replaces the default.
    launchBlank({{key::tutorialVar, 0},
                 {key::tutorialFinish, true},
                 {key::highestLevel, level},
                 {key::mapLevelAnimation, std::to_string(level)},
                 {key::selectedLevel, std::to_string(level)},
                 {key::duskvalePromotionUp, "TRUE"},
                 {key::potsUnlockedTournament, 999},
                 {key::startWithReward, 0},
                 {key::gems, 100}});
    set(entries);
    routes().levelScene = [this](const LevelRequest& request) {
      levelsStarted.push_back(request.level);
      return CCScene::node();
    };
    routes().lobbyScene = CCScene::node;
  }

  void enter() { showScene(routes().mapScene); }

  void open(int level, const Entries& entries = {}) {
    prepare(level, entries);
    enter();
  }

  /// The same, and waits until the map takes touches.
  void openAndSettle(int level, const Entries& entries = {}) {
    open(level, entries);
    // TouchTest shows the bounds: a tap after 1.3 seconds is still ignored, one after 1.6 counts.
    wait(1.6);
  }

  /// With `level` newly reached.
  void arriveAt(int level, Entries entries = {}) {
    // Leaves the animated level one behind the highest level: arriveAt(1) stores "0" against a
    // highest level of 1, so the map has a step to show.
    entries.emplace_back(key::mapLevelAnimation, std::to_string(level - 1));
    open(level, entries);
  }

  // Dereferences the instance unchecked. It is null once a level has started, so call this only
  // while the map is up.
  static MapScene& map() { return *MapScene::sharedInstance(); }
  static CCNode& world() { return *map().land.WorldMap; }
  static bool showsPreview() { return map().preview.PopUpMap; }

  static ValueArray potCodes(std::initializer_list<int> first) {
    ValueArray codes(first.begin(), first.end());
    // Pads the list to 320 codes, so potCodes({3, 3}) is two threes followed by 318 zeros.
    codes.resize(320, 0);
    return codes;
  }

  static std::vector<CCSprite*> buttons(float kind) {
    std::vector<CCSprite*> found;
    for (CCSprite* button : map().markers.buttonArray) {
      // The map keeps a button's kind in its ySpeed, hence the float parameter and the exact
      // comparison.
      if (button->ySpeed == kind) found.push_back(button);
    }
    return found;
  }

  static CCSprite& levelButton(int level, bool isAlternative = false) {
    for (CCSprite* button : buttons(worldmap::button::level)) {
      if (button->tag() == level && button->aufPfad == isAlternative) return *button;
    }
    // Throws because a reference cannot be empty; the test then fails with the level's number.
    throw std::runtime_error("no button for level " + std::to_string(level));
  }

  static std::vector<Point> cellsWhere(const std::function<bool(Point)>& holds) {
    std::vector<Point> cells;
    map().land.forEachCell([&](Point cell) {
      if (holds(cell)) cells.push_back(cell);
    });
    return cells;
  }

  /// Scrolls it to the middle of the window first.
  void tapOnMap(const CCNode& node) {
    // The node's position is already in the world's coordinates, so it is passed on unconverted.
    // Once the world has moved, the node lies under the centre that is tapped next.
    world().setPosition(worldmap::centredOn(map(), node.position()));
    tap(map().layout.centre());
  }

  template <class Label = CCLabelBMFont>
  std::vector<std::string> texts(CCNode* root) const {
    std::vector<std::string> found;
    for (const Label* label : findAll<Label>(root)) found.push_back(label->string());
    return found;
  }

  std::vector<int> levelsStarted;
};

}  // namespace tib
