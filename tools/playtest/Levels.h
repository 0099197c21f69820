#pragma once

namespace tib {

class CCNode;
class Playtest;

enum class RunKind { campaign, bonus, daily };

/// Starts a level as the map or the lobby does, without waiting for it. 801 to 805 are the tutorial's.
void beginLevel(Playtest& playtest, int number, RunKind kind = RunKind::campaign);

/// Runs frames until a level other than `previous` has begun and its intro is over. Raises when none does.
void awaitLevel(Playtest& playtest, const CCNode* previous = nullptr);

}  // namespace tib
