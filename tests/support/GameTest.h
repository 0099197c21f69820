#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/nodes/CCScene.h"
#include "game/common/Keys.h"
#include "platform/base/ReleasePool.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/playtest/Playtest.h"

namespace tib {

inline constexpr std::string_view everyEdition[] = {"1", "2", "3", "duskvale"};

/// The whole game on the baked resources, with a save of its own. A GL error, a resource that does not load
/// and a button that is not there fail the test. Link `tib_game_test`.
///
///     use("duskvale", "tablet");
///     launchBlank({{key::highestLevel, 10}, {key::tutorialFinish, true}});
///     showScene(routes().mapScene);
///     press("pushCoin");
class GameTest : public testing::Test {
protected:
  using Entries = std::vector<std::pair<SaveKey, Value>>;

  GameTest();

  /// The save of a player past the tutorial, whose highest level is `level`, chosen and reached on the map;
  /// `more` comes last, so that it can overrule any of these.
  static Entries pastTheTutorialAt(int level, const Entries& more = {});
  void TearDown() override { quit(); }

  /// Quits, and goes on with an empty save in that edition. Without it a test has edition 1 on the phone.
  void use(std::string_view edition, std::string_view device = "phone");

  // A first launch overwrites most keys, so the two launches install the game before they write `entries`.

  /// Starts on the menu.
  void launch(const Entries& entries = {});
  /// Starts on an empty scene, with ads and leaderboards set up as the menu leaves them. `entries` also hold
  /// over what every launch writes.
  void launchBlank(const Entries& entries = {});
  /// As closing the window does. The save stays for the next launch.
  void quit();

  void set(const Entries& entries);
  /// Runs `body` as one turn of the run loop: what it makes and nobody keeps is gone afterwards.
  void act(const std::function<void()>& body);
  /// Replaces the running scene at once.
  void showScene(const std::function<CCScene*()>& make);

  void frames(int count) { game().runFrames(count); }
  void wait(double seconds) { run(fmt::format("wait {}", seconds)); }
  void tap(Point location) { game().tap(location); }
  /// Taps the topmost live button that has this action.
  void press(std::string_view action) { run(fmt::format("press {}", action)); }
  void press(std::string_view action, int tag) { run(fmt::format("pick {} {}", action, tag)); }
  /// Waits for a service's sheet and presses "Buy", "Cancel", "Close" or the like.
  void answer(std::string_view button) { run(fmt::format("answer {}", button)); }
  /// Any command of the driver, such as "service store fails" or "background". Answers what it printed.
  std::string run(std::string_view command) { return game().run(command); }

  bool isLive(std::string_view action) const;
  bool showsSheet() const;
  CCScene& runningScene() const;
  /// The class of the running scene's main layer.
  std::string sceneName();
  /// The files played since last asked.
  std::vector<std::string> sounds() const;

  /// Every node of that class below `root`, or else in the running scene.
  template <class Node>
  std::vector<Node*> findAll(CCNode* root = nullptr) const {
    std::vector<Node*> found;
    visitAll(root ? *root : runningScene(), [&](CCNode& node) {
      if (auto* match = dynamic_cast<Node*>(&node)) found.push_back(match);
    });
    return found;
  }

  /// The first of those, or null.
  template <class Node>
  Node* find(CCNode* root = nullptr) const {
    const std::vector<Node*> found = findAll<Node>(root);
    return found.empty() ? nullptr : found.front();
  }

  /// Made from `options` on first use. Keys can be read and written from then on.
  Playtest& game();

  /// Blind, unless a test that looks at pixels says otherwise.
  PlaytestOptions options;

private:
  static void visitAll(CCNode& node, const std::function<void(CCNode&)>& visitor);
  void install(const Entries& entries);

  TemporaryFolder _folder;
  int _savesMade = 0;
  bool _startsBlank = false;
  std::optional<Playtest> _game;
  /// For what a test makes outside `act`.
  std::optional<ReleasePool> _pool;
};

}  // namespace tib
