#pragma once

#include "game/common/Missions.h"
#include "game/common/Routes.h"
#include "game/daily/dailyChallengeScene.h"
#include "tests/support/LevelTest.h"

namespace tib {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// The real lobby of a player at level 10, whose period has just begun: 20 beetles for 10 gems, 100 coins for
/// two boosts, and a win without shooting.
class LobbyTest : public LevelTest {
protected:
  void prepare(const Entries& entries = {}) {
    Entries all = {{key::tutorialVar, 0},
                   {key::tutorialFinish, true},
                   {key::highestLevel, 10},
                   {key::mapLevelAnimation, "10"},
                   {key::selectedLevel, "10"},
                   {key::duskvalePromotionUp, "TRUE"},
                   {key::startWithReward, 0},
                   {key::gemUpdate, true},
                   {key::gems, 100},
                   {key::lives, "10"},
                   {countKey(Boost::A), 0},
                   {countKey(Boost::B), 0},
                   {countKey(Boost::C), 0},
                   {missionSlots[0].kind, 1},
                   {missionSlots[1].kind, 7},
                   {missionSlots[2].kind, 13},
                   {missionSlots[0].reward, 12},
                   {missionSlots[1].reward, 22},
                   {missionSlots[2].reward, 31},
                   {missionSlots[3].reward, 43},
                   {targetKey(Mission::KilledBeetle), 20},
                   {targetKey(Mission::collectedCoins), 100}};
    all.insert(all.end(), entries.begin(), entries.end());
    launchBlank(all);
    key::resetTime.setToNow();
  }

  void enter() { showScene(routes().lobbyScene); }

  void open(const Entries& entries = {}) {
    prepare(entries);
    enter();
  }

  /// Waits until the popup or the fade that it starts has come to rest.
  void pressAndWait(std::string_view action, std::optional<int> tag = {}) {
    tag ? press(action, *tag) : press(action);
    wait(1.8);
  }

  static dailyChallengeScene& lobby() { return *dailyChallengeScene::sharedInstance(); }
  static int gemsShown() { return std::stoi(lobby().counter.LifeLabel->string()); }

  template <class Label = CCLabelBMFont>
  std::vector<std::string> texts(CCNode* root) const {
    std::vector<std::string> found;
    for (const Label* label : findAll<Label>(root)) found.push_back(label->string());
    return found;
  }

  /// Row by row: the reward unless it is paid, the progress and the target.
  std::vector<std::string> missionNumbers() const {
    std::vector<CCLabelBMFont*> labels = findAll<CCLabelBMFont>(lobby().missions.MissionsBG);
    std::ranges::sort(labels, {},
                      [](CCNode* label) { return std::pair(-label->position().y, label->position().x); });
    std::vector<std::string> numbers;
    for (const CCLabelBMFont* label : labels) numbers.push_back(label->string());
    return numbers;
  }
};

}  // namespace tib
