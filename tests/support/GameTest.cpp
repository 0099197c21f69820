/*
 * Drives the whole game through a single Playtest, which game() makes when first needed and quit()
 * discards. Changes to `options` therefore count only if made before that first use. Launching
 * again after quit() finds the same save, while use() moves on to a new folder. Keys and scenes
 * are changed inside act().
 */
#include "tests/support/GameTest.h"

#include "engine/core/director/CCDirector.h"
#include "game/app/Wiring.h"
#include "game/common/Routes.h"
#include "game/shell/GameSettings.h"
#include "game/shell/LaunchDefaults.h"
#include "game/shell/MyNavigationController.h"
#include "platform/host/Window.h"
#include "platform/media/audio/AudioOutput.h"
#include "platform/storage/LocalizedStrings.h"
#include "tools/playtest/Buttons.h"

namespace tib {

GameTest::Entries GameTest::pastTheTutorialAt(int level, const Entries& more) {
  const std::string number = std::to_string(level);
  Entries keys = {{key::tutorialVar, 0},
                  {key::tutorialFinish, true},
                  {key::highestLevel, level},
                  {key::selectedLevel, number},
                  {key::mapLevelAnimation, number}};
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

GameTest::GameTest() {
  setPreferredLanguage("en");
  options.blind = true;
  options.makeApplication = [this](const LaunchOptions& chosen) {
    Ref<ApplicationDelegate> application = makeGame(chosen);
    // Read when the application is made, not here, so launchBlank can switch the menu off for a
    // single launch.
    if (_startsBlank) routes().menuScene = [](int) { return CCScene::node(); };
    return application;
  };
  use("1");
}

// The constructor's own call takes "save1", so a test's first call gets "save2".
void GameTest::use(std::string_view edition, std::string_view device) {
  quit();
  options.edition = edition;
  options.device = device;
  options.saveFolder = _folder.path(fmt::format("save{}", ++_savesMade));
}

Playtest& GameTest::game() {
  if (!_game) {
    _game.emplace(options);
    _pool.emplace();
  }
  return *_game;
}

void GameTest::install(const Entries& entries) {
  game();
  // An existing language key marks a save that is already set up. Otherwise the defaults are
  // written first, so that `entries` win over them.
  if (entries.empty() || key::language.exists()) return set(entries);
  settings::load(options.edition);
  setUserDefaults();
  set(entries);
}

void GameTest::launch(const Entries& entries) {
  install(entries);
  run("launch");
}

void GameTest::launchBlank(const Entries& entries) {
  _startsBlank = true;
  launch(entries);
  _startsBlank = false;
  // Wires the routes again, since the launch left the empty scene in place of the menu.
  wireScreens();
  set(entries);
  act([] { MyNavigationController::current()->createAdView(); });
  frames(1);
}

void GameTest::quit() {
  if (!_game) return;
  // Pooled objects go while the game they belong to is still running.
  _pool.reset();
  EXPECT_NO_THROW(_game->quit());
  _game.reset();
}

void GameTest::set(const Entries& entries) {
  act([&] {
    for (const auto& [key, value] : entries) key.set(value);
  });
}

void GameTest::act(const std::function<void()>& body) {
  game();
  RunLoop::main().runTurn(body);
}

void GameTest::showScene(const std::function<CCScene*()>& make) {
  act([&] { CCDirector::sharedDirector()->replaceScene(make()); });
  // The director swaps scenes on the next frame, so one is run here.
  frames(1);
}

bool GameTest::isLive(std::string_view action) const { return liveButton(action).has_value(); }

bool GameTest::showsSheet() const { return Application::shared().keyWindow()->modalOverlay() != nullptr; }

CCScene& GameTest::runningScene() const { return *CCDirector::sharedDirector()->runningScene(); }

std::string GameTest::sceneName() {
  const std::string quoted = run("print scene");
  // Drops the quotes around the printed name: five characters "Abc" become the middle three.
  return quoted.substr(1, quoted.size() - 2);
}

std::vector<std::string> GameTest::sounds() const { return takePlayedSounds(); }

// Parents come before their children, and the starting node is visited too, so find() may answer
// the root itself.
void GameTest::visitAll(CCNode& node, const std::function<void(CCNode&)>& visitor) {
  visitor(node);
  for (size_t i = 0; i < node.childCount(); ++i) visitAll(*node.childAt(i), visitor);
}

}  // namespace tib
