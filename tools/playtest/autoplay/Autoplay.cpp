// The search keeps a log of stations that the hero has reached, each with the inputs that led there. It takes
// the most promising one, lets a pilot go on from it until he fails, and logs the stations that he passed. A
// station from which nothing came of it grows less promising, so the search backs up by itself.

#include "tools/playtest/autoplay/Autoplay.h"

#include <span>

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "game/gui/gameGUI.h"
#include "game/level/gameEngine.h"
#include "tools/playtest/Levels.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/autoplay/Daydream.h"
#include "tools/playtest/autoplay/Pilot.h"

namespace tib {
namespace {

constexpr int mostTrials = 3000;
/// Trials in a row that came no nearer.
constexpr int mostVainTrials = 1000;
constexpr int mostFrames = 400 * 60;
/// A pilot who has come no nearer for this long is lost.
constexpr int framesOfPatience = 330;
/// A station this shortly before a failure was probably hopeless already.
constexpr int framesOfDoom = 14;
/// A copy of the game is kept this far behind the station being tried, so that it serves its neighbours too.
constexpr size_t framesOfSlack = 150;

using Path = std::span<const Input>;

struct Logbook {
  struct Entry {
    Quest::Station station;
    size_t pathStart;
    size_t frames;
    int tries;

    float promise() const { return station.remaining + 0.8f * static_cast<float>(tries); }
  };

  Entry entries[1 << 17];
  size_t entryCount;
  Input inputs[static_cast<size_t>(mostTrials) * mostFrames];
  size_t inputCount;

  int trials;
  int lastGoodTrial;
  Entry best;
  bool isWon;
  bool hasCrashed;

  bool isClosed() const {
    return isWon || hasCrashed || trials >= mostTrials || trials - lastGoodTrial >= mostVainTrials;
  }
  Path pathTo(const Entry& entry) const { return {inputs + entry.pathStart, entry.frames}; }
  Entry& mostPromising() {
    return *std::ranges::min_element(entries, entries + entryCount, {}, &Entry::promise);
  }

  /// Answers whether the entry was news.
  bool note(const Entry& entry) {
    if (entry.station.remaining < best.station.remaining) {
      best = entry;
      lastGoodTrial = trials;
    }
    Entry* known = std::ranges::find(entries, entries + entryCount, entry.station.key,
                                     [](const Entry& other) { return other.station.key; });
    if (known == entries + entryCount) {
      if (entryCount == std::size(entries)) return false;
      entries[entryCount++] = entry;
      return true;
    }
    // The world may have been in a bad state there: an enemy too near, or a platform gone.
    const bool deservesChange = known->tries >= 3 && trials % 3 == 0;
    if (entry.frames + 60 > known->frames && !deservesChange) return false;
    known->pathStart = entry.pathStart;
    known->frames = entry.frames;
    return true;
  }
};

class Search {
public:
  Search(Playtest& playtest, const Level& level, bool takesEveryPot)
      : _playtest(playtest), _level(level), _quest(level, takesEveryPot), _thumbs(playtest, level) {
    _book->best.station = {0, 10 * Atlas::unreachable};
    _book->entries[_book->entryCount++] = {
        _quest.station().value_or(Quest::Station{0, 2 * Atlas::unreachable}), 0, 0, 0};
  }

  std::vector<Input> findWay() {
    while (!_book->isClosed()) {
      if (!daydream(_playtest, [&] { followPromisingStations(); })) _book->hasCrashed = true;
    }
    if (_book->hasCrashed) Playtest::fail("the game crashed while a way was tried");
    if (!_book->isWon) {
      Playtest::fail(fmt::format("no way was found in {} trials; the best ended {}", _book->trials,
                                 _quest.describe(_book->best.station.key)));
    }
    logProgress("A way of {} frames was found in {} trials", _book->best.frames, _book->trials);
    const Path way = _book->pathTo(_book->best);
    return {way.begin(), way.end()};
  }

private:
  // Ends when the next station to try lies behind this copy or off its way.
  void followPromisingStations() {
    while (!_book->isClosed()) {
      Logbook::Entry& entry = _book->mostPromising();
      const Path path = _book->pathTo(entry);
      if (path.size() < _played.size() || !std::ranges::equal(_played, path.first(_played.size()))) return;
      playUpTo(path, path.size() - std::min(path.size(), framesOfSlack));
      ++_book->trials;
      const double wildness = std::min(0.3 * entry.tries++, 0.9);
      const auto trial = [&] {
        playUpTo(path, path.size());
        letPilotFly(wildness);
      };
      if (!daydream(_playtest, trial)) _book->hasCrashed = true;
    }
  }

  void play(Input input) {
    // A daydream's scene is hidden, and hidden buttons take no touches.
    CCDirector::sharedDirector()->runningScene()->setVisible(_level.hints.tutorialPause != 0);
    _thumbs.touch(input);
    _playtest.host().refresh();
    _played.push_back(input);
  }

  void playUpTo(Path path, size_t frames) {
    while (_played.size() < frames) play(path[_played.size()]);
  }

  void letPilotFly(double wildness) {
    Pilot pilot(_level, _quest, _book->trials, wildness);
    std::vector<Logbook::Entry> passed;
    float nearest = INFINITY;
    size_t deadline = _played.size() + framesOfPatience;
    Quest::Standing standing = Quest::Standing::underWay;
    while (standing == Quest::Standing::underWay && _played.size() < std::min<size_t>(deadline, mostFrames)) {
      const int hearts = _level.gui().iHerz();
      play(pilot.nextInput());
      standing = _quest.standing(hearts);
      const std::optional<Quest::Station> station = _quest.station();
      if (!station || (!passed.empty() && passed.back().station.key == station->key)) continue;
      passed.push_back({*station, _book->inputCount, _played.size(), 0});
      if (station->remaining < nearest) deadline = _played.size() + framesOfPatience;
      nearest = std::min(nearest, station->remaining);
    }

    bool hasNews = _book->isWon = standing == Quest::Standing::won;
    for (const Logbook::Entry& entry : passed) {
      if (entry.frames + framesOfDoom < _played.size()) hasNews |= _book->note(entry);
    }
    if (_book->isWon) _book->best = {{}, _book->inputCount, _played.size(), 0};
    if (!hasNews) return;
    std::ranges::copy(_played, _book->inputs + _book->inputCount);
    _book->inputCount += _played.size();
  }

  Playtest& _playtest;
  const Level& _level;
  const Quest _quest;
  Thumbs _thumbs;
  Remembered<Logbook> _book;
  /// In this copy of the game, since the search began.
  std::vector<Input> _played;
};

}  // namespace

std::vector<Input> findWay(Playtest& playtest, const Level& level, bool takesEveryPot) {
  return Search(playtest, level, takesEveryPot).findWay();
}

void autoplay(Playtest& playtest, bool takesEveryPot) {
  // Held, so that the next part cannot be mistaken for it.
  Ref<gameEngine> part;
  do {
    awaitLevel(playtest, part.get());
    part = gameEngine::sharedInstance();
    const Level& level = part->level();
    Thumbs thumbs(playtest, level);
    for (const Input input : findWay(playtest, level, takesEveryPot)) {
      thumbs.touch(input);
      playtest.runFrames(1);
    }
    thumbs.liftAll();
    if (!isWon(level)) Playtest::fail("the way that was found did not win");
  } while (part->level().edition.dusk() && !part->level().run.isLastPart());
}

}  // namespace tib
