// Reads and checks one table of resources/sounds.
#pragma once

#include "tools/bake/Toml.h"
#include "tools/bake/sound/Recipe.h"

namespace tib::bake {

// Throws a SourceError.
Recipe readRecipe(const std::string& name, const toml::table& table);

}  // namespace tib::bake
