#include "tools/bake/levels/LevelJobs.h"

#include "tools/bake/Toml.h"
#include "tools/bake/levels/Sketch.h"

namespace tib::bake {

void planLevels(Plan& plan) {
  if (!std::filesystem::exists(plan.sources / "levels")) return;
  const Legend legend = Legend::read(plan.sources / "levels/legend.toml");
  readTomlTables(plan, "levels/maps", [&](const std::string& name, const toml::table& entry) {
    const toml::node* rows = entry.get("rows");
    if (!rows || !rows->is_string()) throw faultAt(entry, "'" + name + "' has no rows");
    const Sketch sketch{split(rows->as_string()->get(), '\n'), *rows->source().path,
                        static_cast<int>(rows->source().begin.line) + 1};
    const TileMap map = drawSketch(sketch, legend);
    const int look = entry["look"].value_or(1);
    const std::string stem = editionFolder(entry["edition"].value_or("")) + "/" + name;
    const std::vector files{map.tmx(look, 1), map.tmx(look, 2)};
    plan.jobs.push_back({{stem + ".tmx", stem + "-hd.tmx"}, files[0], [files] { return files; }});
  });
}

}  // namespace tib::bake
