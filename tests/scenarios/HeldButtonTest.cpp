// Two fingers on the buttons of every screen. One holds a button while the other presses another, then lets
// go: a held button that the press hid or switched off, or that a popup opened over, must do nothing, and
// one that nothing hid or covered must still do its work. Each pair is tried in a copy of the game, and so is
// each press that leads on to a further popup or panel of the same screen, whose buttons are then tried too.

#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/render/menus/CCMenu.h"
#include "game/common/Boosts.h"
#include "game/common/Routes.h"
#include "game/gui/Gui.h"
#include "game/level/rules/Hit.h"
#include "game/menu/StoryLayer.h"
#include "game/menu/title/UpdateNotice.h"
#include "game/popups/dailyRewardedGift.h"
#include "game/popups/giftPopup.h"
#include "game/shell/PromoScene.h"
#include "platform/base/Clock.h"
#include "platform/services/AdClient.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/Buttons.h"
#include "tools/playtest/autoplay/Daydream.h"

namespace tib {
namespace {

/// What the copies of the game tell the test. It starts as zeros.
struct Findings {
  static constexpr int mostStates = 64;

  /// Of the screens, with their popups and panels, whose buttons have been tried.
  uint64_t states[mostStates];
  /// The fewest presses by which each was reached.
  int depths[mostStates];
  int stateCount;
  int held;
  int pairs;
  int hidden;
  int covered;
  int carriedOut;
  int copies;
  char visited[4096];
  char faults[4096];
};

/// Adds a line to a text of `Findings`, as much of it as fits.
void note(std::string_view line, char (&text)[4096]) {
  const size_t used = std::char_traits<char>::length(text);
  fmt::format_to_n(text + used, sizeof text - used - 1, "{}\n", line);
}

void collect(CCNode& node, const std::function<void(CCNode&)>& visitor) {
  visitor(node);
  for (size_t i = 0; i < node.childCount(); ++i) collect(*node.childAt(i), visitor);
}

CCScene& shownScene() { return *CCDirector::sharedDirector()->runningScene(); }

/// Dialogs, and the backdrops of panels that swallow every tap.
std::vector<Ref<CCLayer>> modalLayers() {
  std::vector<Ref<CCLayer>> found;
  collect(shownScene(), [&](CCNode& node) {
    auto* layer = dynamic_cast<CCLayer*>(&node);
    const auto* menu = dynamic_cast<CCMenu*>(&node);
    if (layer && (layer->isModal() || (menu && menu->holdsEveryFinger()))) found.emplace_back(layer);
  });
  return found;
}

bool isInside(const CCNode& node, const CCNode& ancestor) {
  for (const CCNode* each = &node; each; each = each->parent()) {
    if (each == &ancestor) return true;
  }
  return false;
}

/// As its menu sees it.
bool takesTouches(const CCMenuItem& item) {
  const auto* menu = dynamic_cast<const CCMenu*>(item.parent());
  return menu && menu->isRunning() && menu->isTouchEnabled() && menu->acceptsTouches() && item.visible() &&
         item.isEnabled() && isInside(item, shownScene());
}

/// A popup that was not open before and does not hold the button.
bool isCovered(const CCMenuItem& item, const std::vector<Ref<CCLayer>>& before) {
  return std::ranges::any_of(modalLayers(), [&](const Ref<CCLayer>& layer) {
    return layer->isRunning() && std::ranges::find(before, layer) == before.end() && !isInside(item, *layer);
  });
}

std::string describe(const LiveButton& button) {
  return fmt::format("{} ({:.0f}, {:.0f})", button.name, button.middle.x, button.middle.y);
}

class HeldButtons : public Scenario, public testing::WithParamInterface<std::string_view> {
protected:
  /// Each button is held while the second finger presses every button whose press alone hides or covers it,
  /// and this many others, those that change the screen first. A copy of the game costs several times more
  /// under the sanitizers.
#ifdef __SANITIZE_ADDRESS__
  const int partners = fromEnvironment("TIB_HELD_PARTNERS", 1);
#else
  const int partners = fromEnvironment("TIB_HELD_PARTNERS", 2);
#endif
  /// Presses that lead from the first screen to the popups and panels whose buttons are tried.
  int furthest = 2;
  static constexpr int heldFrames = 15;
  static constexpr size_t mostButtons = 64;
  static constexpr double settleSeconds = 1.5;

  /// The scene, its popups and the buttons that it offers.
  std::string signature() {
    std::string text = sceneName();
    for (const Ref<CCLayer>& layer : modalLayers()) text += " " + layer->className();
    std::vector<std::string> names;
    for (const LiveButton& button : liveButtons()) names.push_back(button.name);
    std::ranges::sort(names);
    const auto [first, last] = std::ranges::unique(names);
    names.erase(first, last);
    text += ":";
    for (const std::string& name : names) text += " " + name;
    return text;
  }

  enum class Visit { again, first, nearer };

  /// Whether this state is new, or has been reached in fewer presses than before, when what it leads to
  /// is tried again. A state for which there is no room counts as known.
  Visit visit(const std::string& state, int depth) {
    const uint64_t hash = std::hash<std::string>()(state);
    for (int i = 0; i < findings->stateCount; ++i) {
      if (findings->states[i] != hash) continue;
      if (findings->depths[i] <= depth) return Visit::again;
      findings->depths[i] = depth;
      return Visit::nearer;
    }
    if (findings->stateCount == Findings::mostStates) return Visit::again;
    findings->depths[findings->stateCount] = depth;
    findings->states[findings->stateCount++] = hash;
    note(state, findings->visited);
    return Visit::first;
  }

  void fault(std::string_view line) { note(line, findings->faults); }

  /// Tries the buttons of what is on the screen now, and of what they lead to on the same scene.
  void explore(int depth) {
    const std::string state = signature();
    const Visit visited = visit(state, depth);
    if (visited == Visit::again) return;
    const std::vector<LiveButton> buttons = liveButtons();
    const size_t count = std::min(buttons.size(), mostButtons);
    const Ref<CCScene> scene = &runningScene();

    // Each press alone, to learn which change the screen and which buttons they hide or cover, and to
    // follow those that lead on.
    const Remembered<std::array<bool, mostButtons>> changes;
    const Remembered<std::array<uint64_t, mostButtons>> hides;
    for (size_t i = 0; i < count; ++i) {
      const bool isWhole = daydream(game(), [&] {
        wake();
        ++findings->copies;
        // The press may remove them.
        std::vector<Ref<CCMenuItem>> items;
        for (size_t k = 0; k < count; ++k) items.emplace_back(buttons[k].item);
        const std::vector<Ref<CCLayer>> before = modalLayers();
        tap(buttons[i].middle);
        depth == furthest ? frames(heldFrames) : wait(settleSeconds);
        const bool isSameScene = &runningScene() == scene;
        (*changes)[i] = !isSameScene || signature() != state;
        (*hides)[i] = 0;
        for (size_t k = 0; k < count; ++k) {
          if (items[k] && isSameScene && (!takesTouches(*items[k]) || isCovered(*items[k], before)))
            (*hides)[i] |= uint64_t{1} << k;
        }
        if (isSameScene && depth < furthest) explore(depth + 1);
      });
      if (!isWhole) fault(fmt::format("{}: pressing {} broke the game", state, describe(buttons[i])));
    }
    if (visited != Visit::first) return;

    for (size_t i = 0; i < count; ++i) {
      if (!buttons[i].item) continue;
      ++findings->held;
      // Every press that hides or covers it, and some others that change the screen, which must leave it
      // working.
      std::vector<size_t> others;
      std::vector<size_t> rest;
      for (size_t step = 1; step < count; ++step) {
        const size_t other = (i + step) % count;
        ((*hides)[other] >> i & 1) != 0 ? others.push_back(other) : rest.push_back(other);
      }
      std::ranges::stable_partition(rest, [&](size_t other) { return (*changes)[other]; });
      rest.resize(std::min<size_t>(rest.size(), partners));
      others.insert(others.end(), rest.begin(), rest.end());
      for (const size_t other : others) {
        if (!daydream(game(), [&] { tryPair(state, buttons[i], buttons[other]); })) {
          fault(fmt::format("{}: holding {} and pressing {} broke the game", state, describe(buttons[i]),
                            describe(buttons[other])));
        }
      }
    }
  }

  /// A copy starts with its scene hidden, which would shut every menu.
  static void wake() { shownScene().setVisible(true); }

  void tryPair(std::string_view state, const LiveButton& held, const LiveButton& other) {
    wake();
    ++findings->copies;
    ++findings->pairs;
    // The press may remove it, as the wheel's button is rebuilt when a shop closes.
    const Ref<CCMenuItem> kept = held.item;
    CCMenuItem& item = *kept;
    bool carriedOut = false;
    item.setBlock({[&carriedOut, action = item.block()](CCMenuItem* sender) {
                     carriedOut = true;
                     action.perform(sender);
                   },
                   item.block().name()});
    const Ref<CCScene> scene = &runningScene();
    const std::vector<Ref<CCLayer>> before = modalLayers();

    run(fmt::format("down 1 {} {}", held.middle.x, held.middle.y));
    const bool isPressed = item.isSelected();
    tap(other.middle);
    bool isHidden = false;
    bool isCoveredByPopup = false;
    for (int frame = 0; frame <= heldFrames; ++frame) {
      isHidden = isHidden || !takesTouches(item);
      isCoveredByPopup = isCoveredByPopup || isCovered(item, before);
      if (frame < heldFrames) frames(1);
    }
    const bool isStillPressed = item.isSelected();
    const bool canEnd =
        &runningScene() == scene && CCDirector::sharedDirector()->touchDispatcher()->dispatchEvents();
    run("up 1");
    frames(2);

    findings->hidden += isHidden;
    findings->covered += isCoveredByPopup;
    findings->carriedOut += carriedOut;
    const std::string pair = fmt::format("{}: {} held, {} pressed", state, describe(held), describe(other));
    if (carriedOut && (isHidden || isCoveredByPopup)) {
      fault(fmt::format("{}: the held button was {} and still did its work", pair,
                        isHidden ? "hidden" : "covered by a popup"));
    }
    if (!carriedOut && isPressed && isStillPressed && !isHidden && !isCoveredByPopup && canEnd)
      fault(pair + ": the held button did nothing, though nothing hid or covered it");
  }

  // The screens, each as a player reaches it.

  void toTitle() {
    launch();
    wait(3);
    tap({10, 10});
    wait(2);
  }

  /// With a free spin of the wheel and advertisements that pay for gifts, and on a day of deals, whose popup
  /// greets the player.
  void toMap(bool onADayOfDeals, const Entries& more = {}) {
    if (onADayOfDeals) options.now = "2026-01-06T12:00:00";
    launch(progressTo(20));
    set({{key::spins, 2}, {key::adsEnabled, 1}, {key::eventPopupShowAble, true}});
    set(more);
    showScene(routes().mapScene);
    wait(3);
  }

  /// The first return to the map after the tutorial, whose hint waits for Skip or Characters.
  void toHint() {
    launch(pastTheTutorialAt(1, {{key::mapLevelAnimation, "0"}, {key::startWithReward, 0}}));
    showScene(routes().mapScene);
    wait(6);
  }

  void toLobby(const Entries& more = {}) {
    launch(progressTo(37, more));
    set({{key::potsUnlockedTournament, 999}});
    showScene(routes().lobbyScene);
    wait(3);
  }

  /// The lobby's level popup, with its boosts and the record switch; the promotion that the first preview
  /// brings is tried on its own.
  void toLobbyPreview() {
    toLobby({{key::duskvalePromotionUp, "TRUE"}});
    press("pushLocate");
    wait(2);
  }

  /// With the title's notice of what the update brought.
  void toNotice() {
    launch();
    set({{key::gemUpdateText, true}, {key::realStart, false}});
    showScene([] { return routes().menuScene(0); });
    wait(3);
  }

  /// Arriving on the map at a level just reached, which offers the rating and a social popup.
  void toArrival() {
    arriveOnTheMapAt(20);
    wait(5);
  }

  /// The map of a player who has just won the level before `level`, whose button it is about to bring out.
  void arriveOnTheMapAt(int level) {
    launch(progressTo(level, {{key::mapLevelAnimation, std::to_string(level - 1)}}));
    showScene(routes().mapScene);
  }

  /// A player to whom the game offers rewarded videos.
  const Entries videos = {{key::adsEnabled, 1}, {key::brindlemas, true}};

  /// The popup of the map's gift, once its video has been watched.
  void toGift() {
    toMap(false, videos);
    press("pushReward");
    wait(AdClient::videoSeconds + 2);
  }

  /// The gift that greets a player back after half a day away, over the lobby.
  void toStartGift() {
    toLobby(videos);
    run("background");
    set({{key::startWithReward, 1}, {key::savedDateReward, Date::now() - 50000}});
    run("foreground");
    wait(1);
  }

  /// The preview of the player's level, as the button that finds it on the map opens it once the map is
  /// there, for a player who has every boost to buy but none left, so that its boosts open their shop. The
  /// promotion that the first preview brings is tried on its own.
  void toPreview() {
    Entries keys = {{key::duskvalePromotionUp, "TRUE"}};
    for (const Boost boost : {Boost::A, Boost::B, Boost::C}) {
      keys.emplace_back(availableKey(boost), true);
      keys.emplace_back(countKey(boost), 0);
    }
    toMap(false, keys);
    for (int press = 0; press < 2 && !isLive("pushBoostA"); ++press) {
      run("press pushLocate");
      wait(2);
    }
  }

  /// The cross-promotion screen, over the map.
  void toPromotion() {
    toMap(false);
    act([] { CCDirector::sharedDirector()->pushScene(PromoScene::scene()); });
    wait(1);
  }

  /// Duskvale's map after its first boss is beaten, which tells the next part of the story.
  void toStory() {
    arriveOnTheMapAt(11);
    framesUntil([&] { return !findAll<StoryLayer>().empty(); });
    wait(1);
  }

  /// A short flat level, for a player with five lives, some gems and every boost.
  void toShortLevel() {
    Entries keys = {{key::highestLevel, 10}, {key::lives, "5"},    {key::gems, 50},
                    {key::freeTimeBacks, 0}, {key::adsEnabled, 0}, {key::firstDeath, 1}};
    for (const Boost boost : {Boost::A, Boost::B, Boost::C}) keys.emplace_back(availableKey(boost), true);
    play(onFloor({".   @                       F"}), {.number = 9, .keys = keys});
  }

  void toLevel() {
    launch(progressTo(20));
    beginLevel(game(), 3);
    awaitLevel(game());
  }

  void toPause() {
    toLevel();
    run("key down pause");
    run("key up pause");
    wait(1);
  }

  void toWon() {
    toShortLevel();
    hold(Control::right);
    framesUntil([] { return gui().state().course.Gewonnen; });
    release(Control::right);
    wait(4);
  }

  /// The offer to play on after a life is lost, past the first death's lesson on it.
  void toContinue() {
    toLevel();
    set({{key::firstDeath, 1}});
    for (int hit = 0; hit < 8 && !isLive("pushPlayOn"); ++hit) {
      hero().powers.immortal = 0;
      act([] { Getroffen(level()); });
      wait(1.5);
    }
    wait(1);
  }

  void toLost() {
    toShortLevel();
    framesUntil([] { return !level().rewind.timeBackEnabled; });
    for (int hit = 0; hit < 10 && !gui().bGameOver(); ++hit) {
      hero().powers.immortal = 0;
      act([] { Getroffen(level()); });
    }
    wait(3);
  }

  Remembered<Findings> findings;
};

INSTANTIATE_TEST_SUITE_P(, HeldButtons,
                         testing::Values("title", "notice", "map", "arrival", "hint", "preview", "gift",
                                         "promotion", "lobby", "lobbypreview", "startgift", "level", "pause",
                                         "won", "continue", "lost", "duskvale_map", "duskvale_story",
                                         "duskvale_level", "duskvale_continue", "duskvale_lost", "2_map",
                                         "2_level", "3_tablet_map", "3_tablet_lost", "small_map",
                                         "small_preview", "small_won", "small_pause", "small_continue",
                                         "small_lost", "duskvale_small_preview", "hd_map", "hd_preview",
                                         "hd_won", "hd_pause", "hd_lost"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(HeldButtons, DoNothingOnceHiddenOrCovered) {
  // A screen's name may begin with its edition and device.
  std::string_view screen = GetParam();
  std::string_view edition = "1";
  std::string_view device = "phone";
  for (const std::string_view prefix : {"2_", "3_", "duskvale_"}) {
    if (screen.starts_with(prefix)) edition = prefix.substr(0, prefix.size() - 1);
  }
  if (edition != "1") screen.remove_prefix(edition.size() + 1);
  // The devices whose layouts differ most from the phone's.
  for (const auto& [prefix, name] :
       {std::pair{"small_", "phone-small"}, {"tablet_", "tablet"}, {"hd_", "tablet-hd"}}) {
    if (!screen.starts_with(prefix)) continue;
    device = name;
    screen.remove_prefix(std::char_traits<char>::length(prefix));
  }
#ifdef __SANITIZE_ADDRESS__
  // These run the phone's code under other layouts, which the optimised build tries; under the sanitizers
  // they would cost several times as much for no code of their own.
  if (device == "phone-small" || device == "tablet-hd")
    GTEST_SKIP() << "layouts are tried in the optimised build";
#endif
  if (edition != "1" || device != "phone") use(edition, device);
  // Each start's first steps. Those set up for a popup of the map, or for a screen of their own, are tried
  // one press deep, and must show what they were set up for; the map's other popups are tried from the plain
  // map.
  struct Start {
    std::string_view name;
    std::function<void()> reach;
    std::function<bool()> shows = nullptr;
  };
  const Start starts[] = {
      {"title", [&] { toTitle(); }},
      {"map", [&] { toMap(GetParam() == "map"); }},
      {"hint", [&] { toHint(); }, [&] { return isLive("pushSkip"); }},
      {"notice", [&] { toNotice(); }, [&] { return !findAll<UpdateNotice>().empty(); }},
      {"arrival", [&] { toArrival(); }, [&] { return isLive("logInFromFacebook"); }},
      {"gift", [&] { toGift(); }, [&] { return !findAll<giftPopup>().empty(); }},
      {"startgift", [&] { toStartGift(); }, [&] { return !findAll<dailyRewardedGift>().empty(); }},
      {"promotion", [&] { toPromotion(); }, [&] { return sceneName() == "PromoScene"; }},
      {"story", [&] { toStory(); }, [&] { return !findAll<StoryLayer>().empty(); }},
      {"preview", [&] { toPreview(); }, [&] { return isLive("pushBoostA"); }},
      {"lobby", [&] { toLobby(); }},
      {"lobbypreview", [&] { toLobbyPreview(); }, [&] { return isLive("pushStartLevel"); }},
      {"level", [&] { toLevel(); }},
      {"pause", [&] { toPause(); }},
      {"won", [&] { toWon(); }},
      {"continue", [&] { toContinue(); }, [&] { return isLive("pushPlayOn"); }},
      {"lost", [&] { toLost(); }},
  };
  const auto chosen = std::ranges::find(starts, screen, &Start::name);
  ASSERT_NE(chosen, std::end(starts)) << "no start " << screen;
  if (chosen->shows || (screen == "map" && GetParam() != "map")) furthest = 1;
  chosen->reach();
  if (chosen->shows) {
    ASSERT_TRUE(chosen->shows()) << screen << " is not shown: " << run("print buttons");
  }
  // The copies cannot make what shows the screen, so it is made here, before any sheet asks for it.
  game().host().screenshot();
  explore(0);

  RecordProperty("states", findings->stateCount);
  RecordProperty("held", findings->held);
  RecordProperty("pairs", findings->pairs);
  RecordProperty("hidden", findings->hidden);
  RecordProperty("covered", findings->covered);
  RecordProperty("copies", findings->copies);
  EXPECT_GT(findings->held, 0) << "no button to hold on " << screen;
  EXPECT_STREQ(findings->faults, "") << "after trying the buttons of\n" << findings->visited;
  std::cout << findings->visited
            << fmt::format("{} buttons held, {} pairs: {} hidden, {} covered, {} carried out; {} copies\n",
                           findings->held, findings->pairs, findings->hidden, findings->covered,
                           findings->carriedOut, findings->copies);
}

}  // namespace
}  // namespace tib
