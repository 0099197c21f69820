#include "tools/playtest/AbsentResources.h"

#include <algorithm>
#include <vector>

namespace tib {
namespace {

struct Absence {
  std::string_view name;
  std::vector<std::string_view> editions;  ///< As `--edition` names them.
};

/// Each row says in a comment why the player misses nothing.
const std::vector<Absence> absences = {};

}  // namespace

bool isKnownToBeAbsent(std::string_view name, std::string_view edition) {
  return std::ranges::any_of(absences, [&](const Absence& absence) {
    return absence.name == name && std::ranges::count(absence.editions, edition) > 0;
  });
}

}  // namespace tib
