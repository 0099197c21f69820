/*
 * Answers the calls of a game service from the local save store, where best scores and achievement
 * percentages lie in two maps keyed by identifier. Reports check the service's state and write at
 * once, and only their answer waits for a later turn. Loads do both their check and their reading
 * on that later turn. The sheets paint from the same store, whether or not anybody is signed in.
 */
#include "platform/services/Leaderboards.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/NotificationCenter.h"
#include "platform/services/sheets/Sheet.h"
#include "platform/storage/LocalizedStrings.h"
#include "platform/storage/SaveStore.h"

namespace tib {
namespace {

constexpr std::string_view scoresKey = "leaderboards.scores";
constexpr std::string_view achievementsKey = "leaderboards.achievements";
constexpr std::string_view localPlayerID = "local";

const Value& saved(std::string_view key) { return SaveStore::standard().value(key); }

void keepBest(std::string_view key, const std::string& identifier, const Value& result) {
  // Works on a copy of the whole map. A new identifier adds a null entry to it, which the early
  // return discards with the copy, leaving the store as it was.
  ValueMap entries = saved(key).asMap();
  Value& best = entries[identifier];
  // A tie keeps the old entry: with 500 stored, 500 changes nothing and 501 replaces it. The null
  // test lets any first result in, even 0 or less.
  if (!best.isNull() && best.asReal() >= result.asReal()) return;
  best = result;
  SaveStore::standard().set(key, std::move(entries));
}

struct Row {
  std::string title;
  std::string result;
  bool isMarked = false;
};

void paintRows(Canvas& canvas, Rect body, const std::vector<Row>& rows, size_t columns, double textSize) {
  constexpr double columnGap = 6;
  // Rounds up, so 7 rows in 2 columns stand as 4 and 3. The minimum of one avoids a division by
  // zero when there are no rows. The column count itself must not be zero.
  const size_t perColumn = std::max<size_t>(1, (rows.size() + columns - 1) / columns);
  // One gap is added to the width because each cell includes a gap after its box. A body 406 wide
  // with two columns gives cells of 206 and boxes of 200, and the last box ends at the body's
  // edge.
  const Size cell((body.size.width + columnGap) / columns, body.size.height / perColumn);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Fills each column downwards before the next: with 4 per column, index 5 is the second box of
    // the second column.
    const Rect box(body.origin + Point(cell.width * (i / perColumn), cell.height * (i % perColumn)),
                   {cell.width - columnGap, cell.height - 2});
    canvas.fill(box, 5, rows[i].isMarked ? paint::gold : paint::darkParchment);
    const Rect line(box.minX() + 6, box.minY(), box.size.width - 12, box.size.height);
    // The title leaves 28 points at the right for the result, which is drawn on the same line.
    canvas.text(rows[i].title, {line.origin, {line.size.width - 28, line.size.height}}, textSize, paint::ink,
                TextAlignment::left);
    canvas.text(rows[i].result, line, textSize, paint::ink, TextAlignment::right);
  }
}

}  // namespace

ServiceError Leaderboards::currentError() const {
  // An unreachable service is named first, even if somebody is signed in. An empty error means
  // that a call may go through.
  if (!available) return "the service cannot be reached";
  return _authenticated ? ServiceError() : "nobody is signed in";
}

void Leaderboards::setAuthenticated(bool authenticated) {
  // Set before the notification, so that observers already find the new state. It is posted even
  // when nothing changed.
  _authenticated = authenticated;
  NotificationCenter::shared().post(playerAuthenticationDidChangeNotification);
}

void Leaderboards::authenticate(std::function<void(bool needsLogin, ServiceError)> handler) {
  later([this, handler = std::move(handler)] {
    // Signing in succeeds exactly when the service is available. Observers of the notification
    // hear of it before the handler does.
    setAuthenticated(available);
    handler(!available, currentError());
  });
}

void Leaderboards::signOut() {
  later([this] { setAuthenticated(false); });
}

void Leaderboards::loadPlayers(std::vector<std::string> identifiers,
                               std::function<void(std::vector<Player>, ServiceError)> completion) {
  later([=, this] {
    std::vector<Player> players;
    // Only the local player is known. Other identifiers are left out without an error, and a
    // repeated one still gives a single player.
    if (!currentError() && std::ranges::count(identifiers, localPlayerID) > 0) {
      players.push_back({std::string(localPlayerID), "Player"});
    }
    completion(std::move(players), currentError());
  });
}

void Leaderboards::reportScore(std::string leaderboard, int64_t score, Completion completion) {
  // Taken now and passed on later, so the answer matches what was done with the score even if the
  // player is signed out in between.
  const ServiceError error = currentError();
  if (!error) keepBest(scoresKey, leaderboard, score);
  later([=] { completion(error); });
}

void Leaderboards::loadTopScore(std::string leaderboard,
                                std::function<void(std::optional<int64_t>, ServiceError)> completion) {
  later([=, this] { completion(currentError() ? std::nullopt : bestScore(leaderboard), currentError()); });
}

std::optional<int64_t> Leaderboards::bestScore(std::string_view leaderboard) const {
  const Value& score = saved(scoresKey)[leaderboard];
  // A board without a score gives nothing, which callers can tell from a score of 0.
  return score.isNull() ? std::nullopt : std::optional(score.asInteger());
}

void Leaderboards::reportAchievement(Achievement achievement, Completion completion) {
  const ServiceError error = currentError();
  // Follows the rule for scores, so a lower percentage reported later does not undo progress.
  if (!error) keepBest(achievementsKey, achievement.identifier, achievement.percentComplete);
  later([=] { completion(error); });
}

void Leaderboards::loadAchievements(std::function<void(std::vector<Achievement>, ServiceError)> completion) {
  later([=, this] {
    if (const ServiceError error = currentError()) return completion({}, error);
    std::vector<Achievement> earned;
    for (const auto& [identifier, percent] : saved(achievementsKey).asMap()) {
      earned.push_back({identifier, percent.asReal()});
    }
    completion(std::move(earned), std::nullopt);
  });
}

void Leaderboards::resetAchievements(Completion completion) {
  const ServiceError error = currentError();
  if (!error) SaveStore::standard().remove(achievementsKey);
  later([=] { completion(error); });
}

double Leaderboards::percentComplete(std::string_view achievement) const {
  return saved(achievementsKey)[achievement].asReal();
}

bool Leaderboards::showSheet(Page page, std::string chosen, std::function<void()> onFinish) {
  // Reads the scores at each painting, so a repaint picks up new ones. The chosen board is the
  // marked row.
  const auto paintScores = [this, chosen](Canvas& canvas, Rect body) {
    std::vector<Row> rows;
    for (const auto& [identifier, title] : leaderboardEntries) {
      const std::optional<int64_t> score = bestScore(identifier);
      rows.push_back({title, score ? std::to_string(*score) : "-", identifier == chosen});
    }
    paintRows(canvas, body, rows, 1, 16);
  };
  const auto paintAchievements = [this](Canvas& canvas, Rect body) {
    std::vector<Row> rows;
    for (const auto& [identifier, title] : achievementEntries) {
      const double percent = percentComplete(identifier);
      // The mark goes by the exact value and the text by the rounded one: 99.6 reads as 100% but
      // is not marked.
      rows.push_back({title, fmt::format("{:.0f}%", percent), percent >= 100});
    }
    paintRows(canvas, body, rows, 2, 11);
  };
  const Sheet::Button close = Sheet::button("Close", paint::red, std::move(onFinish));
  Sheet* sheet =
      page == Page::leaderboards
          ? Sheet::present({localizedString("sheetLeaderboards"), {260, 150}, paintScores, {close}})
          : Sheet::present({localizedString("sheetAchievements"), {430, 204}, paintAchievements, {close}});
  if (!sheet) return false;
  // Reports that were sent just before may still be on their way.
  later([shown = Ref(sheet)] { shown->repaint(); });
  return true;
}

}  // namespace tib
