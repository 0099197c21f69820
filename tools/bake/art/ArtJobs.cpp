/*
 * Plans the jobs that turn the catalogue's pictures into textures, and those that copy fonts and
 * licences. For each scale, gather sorts the pictures by texture name, form and edition; planArt
 * fills each edition up with the common pictures, and textureJob makes one job of the result. The
 * jobs run after planning has ended, so they share ownership of the catalogue.
 */
#include "tools/bake/art/ArtJobs.h"

#include <fmt/core.h>

#include <algorithm>

#include "tools/bake/Support.h"
#include "tools/bake/art/Atlas.h"
#include "tools/bake/art/Lettering.h"

namespace tib::bake {
namespace {

using Form = Target::Form;
using PicturesByName = std::map<std::string, const Picture*>;

// By name and form, then by edition: one name may be a grid in one edition and a sheet in another.
using Textures = std::map<std::pair<std::string, Form>, std::map<std::string, PicturesByName>>;

// The commas part alternatives, so a name may contain none of these anywhere. A slash would lead
// into another folder, and textureJob adds -hd itself.
bool isUsableName(const std::string& name) {
  return !name.empty() && !matches("/,-hd,-ipadhd,-iphone5", name);
}

// The pictures baked at `scale`: one made for that scale alone stands in for one made for both.
Textures gather(const Catalogue& catalogue, int scale, std::vector<std::string>& errors) {
  Textures textures;
  for (const bool ownScale : {true, false}) {
    for (const Picture& picture : catalogue.pictures) {
      // At scale 2 the first pass takes pictures of scale 2 and the second those of scale 0;
      // pictures of scale 1 are passed over in both.
      if ((picture.scale != 0) != ownScale || (ownScale && picture.scale != scale)) continue;
      const auto fault = [&](const std::string& message) {
        errors.push_back(SourceError(picture.file, picture.line, message).what());
      };
      for (const Target& target : picture.targets) {
        const auto twin = catalogue.twins.find(target.name);
        // A picture meant for a twin is filed under the original's name, since one job makes the
        // texture for both.
        const std::string& name = twin == catalogue.twins.end() ? target.name : twin->second;
        if (!isUsableName(name)) {
          fault("'" + name + "' cannot be the name of an image");
          continue;
        }
        auto& editions = textures[{name, target.form}];
        for (const auto& edition : picture.editions) {
          // try_emplace keeps the picture that came first, so the order of the passes gives one of
          // its own scale precedence. Two pictures clash only within the same pass; the same
          // picture arriving twice is no fault.
          const Picture* first = editions[edition].try_emplace(picture.name, &picture).first->second;
          if (first != &picture && (first->scale != 0) == ownScale)
            fault(fmt::format("'{}' is also at {}:{}", picture.name, first->file, first->line));
        }
      }
    }
  }
  return textures;
}

// One job makes a texture under all its names, at one scale.
Job textureJob(std::shared_ptr<const Catalogue> catalogue, Form form, const PicturesByName& members,
               const std::string& folder, std::vector<std::string> names, int scale) {
  Job job;
  std::vector<const Picture*> pictures;
  for (const auto& [name, p] : members) {
    pictures.push_back(p);
    // Whatever changes the texture has to be listed here, or the old result would be taken as up
    // to date. The map gives the members in name order, which keeps the text stable.
    job.inputs += fmt::format("{} {} {} {} {} {} {} {}\n", name, p->x, p->y, p->gap, p->canvasWidth,
                              p->canvasHeight, p->advance, digest(p->svg));
  }
  for (auto& name : names) {
    if (scale == 2) name += "-hd";
    job.outputs.push_back(folder + "/" + name + ".png");
    if (form == Form::sheet) job.outputs.push_back(folder + "/" + name + ".plist");
    if (form == Form::font) job.outputs.push_back(folder + "/" + name + ".fnt");
  }
  // The catalogue owns the pictures.
  job.run = [catalogue, form, pictures, names, scale] {
    // Drawn once for all names. The names already end in -hd where needed, and the contents must
    // follow the order in which the outputs were listed above.
    const Atlas atlas(form, pictures);
    const std::string png = atlas.render(scale).png();
    std::vector<std::string> contents;
    for (const auto& name : names) {
      contents.push_back(png);
      if (form == Form::sheet) contents.push_back(atlas.propertyList(name + ".png", scale));
      if (form == Form::font) contents.push_back(atlas.fontDescription(name + ".png", scale));
    }
    return contents;
  };
  return job;
}

Job copyJob(const std::filesystem::path& file, const std::string& name) {
  // Read while planning, because the bytes are the job's inputs as well as its result.
  std::string bytes = readFile(file);
  return {{editionFolder("") + "/" + name}, bytes, [bytes] { return std::vector{bytes}; }};
}

}  // namespace

void planArt(Plan& plan) {
  const auto catalogue = std::make_shared<const Catalogue>(readCatalogue(plan.sources / "art"));
  // This replaces the list, so it has to come before faults are added.
  plan.errors = catalogue->errors;
  for (const int scale : {2, 1}) {
    std::vector<std::string> errors;
    for (const auto& [key, editions] : gather(*catalogue, scale, errors)) {
      const auto& [name, form] = key;
      std::vector names{name};
      for (const auto& [copy, original] : catalogue->twins) {
        if (original == name) names.push_back(copy);
      }
      const auto common = editions.find("");
      for (auto [edition, members] : editions) {
        // insert leaves names that are already there, so an edition's own picture wins over the
        // common one. members is a copy, and the common set stays as it was for the other
        // editions.
        if (common != editions.end()) members.insert(common->second.begin(), common->second.end());
        plan.jobs.push_back(textureJob(catalogue, form, members, editionFolder(edition), names, scale));
      }
    }
    // A fault in a picture of both scales is found at each.
    for (std::string& error : errors) {
      if (std::ranges::find(plan.errors, error) == plan.errors.end()) plan.errors.push_back(std::move(error));
    }
  }
  for (const auto& weight : fontWeights()) {
    plan.jobs.push_back(copyJob(fontFile(weight), fontFile(weight).filename()));
  }
  for (const auto& licence : filesBelow(plan.sources / "licences")) {
    // Only the file name is kept, so licences from different subfolders land side by side in the
    // common folder and need different names.
    plan.jobs.push_back(copyJob(licence, licence.filename()));
  }
}

}  // namespace tib::bake
