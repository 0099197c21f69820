/*
 * Ties each planner to the folder of its code, and holds the one list of editions that
 * editionFolder checks names against.
 */
#include <algorithm>

#include "tools/bake/Job.h"
#include "tools/bake/art/ArtJobs.h"
#include "tools/bake/levels/LevelJobs.h"
#include "tools/bake/sound/SoundJobs.h"
#include "tools/bake/text/TextJobs.h"
#include "tools/bake/worldmap/WorldMapJobs.h"

namespace tib::bake {

std::vector<Kind> allKinds() {
  return {
      {"art", planArt},   {"levels", planLevels},      {"sound", planSound},
      {"text", planText}, {"worldmap", planWorldMaps},
  };
}

// Built on the first call and kept until the program ends, so the reference may be held on to.
const std::vector<std::string>& allEditions() {
  static const std::vector<std::string> editions{"", "1", "2", "3", "duskvale"};
  return editions;
}

std::string editionFolder(const std::string& edition) {
  if (std::ranges::count(allEditions(), edition) == 0) {
    throw std::runtime_error("unknown edition '" + edition + "'");
  }
  return edition.empty() ? "common" : "edition-" + edition;
}

}  // namespace tib::bake
