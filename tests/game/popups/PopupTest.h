#pragma once

#include "engine/core/nodes/CCLayer.h"
#include "engine/render/labels/CCLabelProtocol.h"
#include "game/common/Screens.h"
#include "game/popups/coinPopup.h"
#include "platform/services/AdClient.h"
#include "tests/support/GameTest.h"

namespace tib {

using Calls = std::vector<std::string>;

/// A screen that notes what its popups tell it.
template <class Screen>
class NotingHost : public CCLayer, public Screen {
public:
  bool init() override {
    this->becomeSharedInstance();
    return CCLayer::init();
  }

  void updateCoins() override { note("updateCoins"); }
  // Opens the real coin shop rather than noting the call, so a test can follow a purchase from one
  // shop into the next.
  void pushCoin() override { addChild(coinPopup::newgameCoinPopup(), 99); }
  void buyBoostA(int count) override { note(fmt::format("buyBoostA {}", count)); }
  void buyBoostB(int count) override { note(fmt::format("buyBoostB {}", count)); }
  void buyBoostC(int count) override { note(fmt::format("buyBoostC {}", count)); }

  // Borrowed from the fixture. It must be set before the first noted call, as note() writes
  // through it unchecked; start() does so straight after creating the host.
  Calls* calls = nullptr;

protected:
  void note(std::string call) { calls->push_back(std::move(call)); }
};

class NotingLobby : public NotingHost<LobbyScreen> {
public:
  // Grants a life for each full period gone by and moves the start on by that period, so the
  // remainder is kept. With 2 lives and 4000 seconds gone, it gives 2 lives, leaving 400 seconds
  // towards the next. Exactly 1800 seconds grant nothing yet, and at the limit of availableHearts
  // the start stays where it is.
  void calculateHearts() override {
    note("calculateHearts");
    constexpr int period = 30 * 60;
    while (key::lives.asInt() < key::availableHearts.asInt() &&
           key::livesRefillStart.secondsSince() > period) {
      key::lives.setAsText(key::lives.asInt() + 1);
      key::livesRefillStart.set(Date::now() - (key::livesRefillStart.secondsSince() - period));
    }
  }
  void changeCharacter() override { note("changeCharacter"); }
  void dailyGiftReward() override { note("dailyGiftReward"); }
  void newCharPopupToNil() override { note("newCharPopupToNil"); }
  void updateCoinsFromWheel() override { note("updateCoinsFromWheel"); }
  void updateFromEventPopup() override { note("updateFromEventPopup"); }
  void updateFromGift() override { note("updateFromGift"); }
  void updateFromSocialPopup(int) override {}
  void updateFromWheel() override { note("updateFromWheel"); }
  void coverPreview(bool) override {}
};

// Overrides with an empty body leave no trace, so a test cannot tell from takeCalls() whether they
// were called.
class NotingLevel : public NotingHost<LevelScreen> {
public:
  void buyBoostD(int count) override { note(fmt::format("buyBoostD {}", count)); }
  void setBoostPopupOpen(bool open) override { note(fmt::format("setBoostPopupOpen {}", open)); }
  void updateCoinsReward() override { note("updateCoinsReward"); }
  void buyNext() override {}
  void changeLifeLabel() override {}
  void extraLifeBuyed() override {}
  void getReward() override {}
  void pushBreak() override {}
  void removeStoryLayer() override {}
  void showError() override {}
  void stopPayment() override {}
  void stopRecordBreak() override {}
  void updateBannerPosition() override {}
};

class PopupTest : public GameTest {
protected:
  using Maker = std::function<CCNode*()>;

  /// Launches onto an empty host, as a player at level 10 who pays in gems and sees ads.
  template <class Host = NotingLobby>
  void start(const Entries& entries = {}) {
    launchBlank({{key::highestLevel, 10},
                 {key::tutorialFinish, true},
                 {key::gemUpdate, true},
                 {key::newUser5, "TRUE"},
                 {key::adsEnabled, 1},
                 {key::brindlemas, true},
                 {key::gems, 0},
                 {key::availableHearts, 10},
                 {key::inGame, std::is_same_v<Host, NotingLevel>}});
    set(entries);
    showScene([&] {
      Host* host = create<Host>();
      host->calls = &_calls;
      CCScene* scene = CCScene::node();
      scene->addChild(_host = host);
      return scene;
    });
    // Whatever was noted while the scene came up is dropped, so a test begins with an empty list.
    takeCalls();
  }

  /// Opens a popup and lets it come to rest.
  void open(const Maker& make, double seconds = 0.5) {
    act([&] { _host->addChild(make(), 99); });
    wait(seconds);
    // Read and thrown away, so that a test's own sounds() starts after the opening.
    sounds();
  }

  // Presses the button, waits half a second beyond the video's length and closes the sheet if one
  // is left showing.
  void watchVideo(std::string_view action) {
    press(action);
    wait(AdClient::videoSeconds + 0.5);
    if (showsSheet()) answer("Close");
    frames(2);
  }

  /// What the labels on screen read.
  std::vector<std::string> texts() const {
    std::vector<std::string> found;
    for (const CCLabelProtocol* label : findAll<CCLabelProtocol>()) found.push_back(label->string());
    return found;
  }

  // Empties the list as it returns it, so each reading covers the calls since the last.
  Calls takeCalls() { return std::exchange(_calls, {}); }

private:
  Calls _calls;
  // Not owned. It is null until start(), which must therefore come before open(), and each start()
  // replaces it.
  CCNode* _host = nullptr;
};

}  // namespace tib
