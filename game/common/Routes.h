#pragma once

#include <functional>
#include <string>

namespace tib {

class CCNode;
class CCScene;

/// What a level is started with. All but the number belong to the friend race.
struct LevelRequest {
  int level = 1;
  bool state = false;  ///< The race's speed mode.
  bool firstRound = false;
  std::string facebookUID = "0";
  std::string name = "A";
  int time = 1;
};

/// How one screen makes another without knowing its class. The program fills them in before the launch.
struct Routes {
  std::function<CCScene*(int state)> menuScene;
  std::function<CCScene*()> mapScene;
  std::function<CCScene*()> lobbyScene;
  std::function<CCScene*(const LevelRequest&)> levelScene;
  /// Null while one is open.
  std::function<CCNode*()> startGift;
  std::function<CCNode*(int type)> tutorialHint;
};

Routes& routes();

/// Replaces the running scene through black.
void fadeToScene(double seconds, CCScene* scene);

}  // namespace tib
