/*
 * Adds a job to the plan for each sound recipe and each .abc tune. A job gets its output path, the
 * text of its source and a function that returns the encoded bytes. Recipes are parsed while
 * planning, but synthesis and performance wait until that function is called.
 */
#include "tools/bake/sound/SoundJobs.h"

#include <sstream>

#include "tools/bake/Toml.h"
#include "tools/bake/sound/Encoding.h"
#include "tools/bake/sound/RecipeReader.h"
#include "tools/bake/sound/Synthesiser.h"
#include "tools/bake/sound/Tune.h"

namespace tib::bake {

void planSound(Plan& plan) {
  const std::string folder = editionFolder("") + "/";
  readTomlTables(plan, "sounds", [&](const std::string& name, const toml::table& table) {
    // The name joins the table's text because it seeds the noise: the same table under another
    // name can sound different.
    plan.jobs.push_back(
        {{folder + name + ".caf"},
         (std::ostringstream() << name << table).str(),
         [recipe = readRecipe(name, table)] { return std::vector{encodeEffect(synthesise(recipe))}; }});
  });
  for (const auto& file : filesBelow(plan.sources / "music", ".abc")) {
    plan.jobs.push_back({{folder + file.stem().string() + ".mp3"}, readFile(file), [file] {
                           return std::vector{encodeMusic(performTune(file))};
                         }});
  }
}

}  // namespace tib::bake
