/*
 * Answers from the save store which edition runs and whether the first tutorial is still open, and
 * picks picture names by edition.
 */
#include "game/common/Edition.h"

#include <fmt/core.h>

#include "game/common/Keys.h"

namespace tib {

Edition Edition::current() { return {key::edition.asInt(), key::duskvaleEnabled.asBool()}; }

std::string Edition::picture(std::string_view base, std::string_view duskSuffix) const {
  return fmt::format("{}{}.png", base, dusk() ? duskSuffix : "");
}

bool isInFirstTutorial() { return key::tutorialVar.asInt() == 1 && !key::tutorialFinish.asBool(); }

}  // namespace tib
