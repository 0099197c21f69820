// The resource compiler's command line. resources/README.md describes the sources.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "tools/bake/Oven.h"
#include "tools/bake/art/ContactSheet.h"

namespace {
using namespace tib::bake;

// The tally is printed even when there are errors; those go back to main, which prints them and
// sets the exit status.
std::vector<std::string> bake(const Options& options) {
  const Report report = bakeAll(options, allKinds());
  fmt::print("{} baked, {} from the cache, {} up to date\n", report.baked, report.fromCache, report.upToDate);
  return report.errors;
}

std::vector<std::string> showContactSheets(const Options& options, const std::string& file, int zoom) {
  const Catalogue catalogue = readCatalogue(options.sources / "art", options.only);
  // Errors stop the work only when no picture was read. Otherwise the sheets are drawn from the
  // pictures there are, and the errors still go back, so the exit status is 1.
  if (catalogue.pictures.empty() && !catalogue.errors.empty()) return catalogue.errors;
  for (const auto& page : writeContactSheets(catalogue.pictures, file, zoom))
    fmt::print("{}\n", page.string());
  return catalogue.errors;
}

}  // namespace

int main(int argc, char** argv) {
  Options options{"resources", "build/resources", "tools/bake", "", ""};
  std::string contactSheet;
  int zoom = 2;
  CLI::App app("Bakes the game's resources. The usual paths suit the root of the repository.");
  app.add_option("--sources", options.sources)->check(CLI::ExistingDirectory)->capture_default_str();
  app.add_option("--output", options.output)->capture_default_str();
  app.add_option("--code", options.code, "This tool's sources: outputs are stale once they change");
  app.add_option("--cache", options.cache, "Results shared between checkouts")->envname("TIB_BAKE_CACHE");
  app.add_option("--only", options.only, "Part of a name; * and ? are wildcards, commas part alternatives");
  app.add_option("--contact", contactSheet, "Draws the pictures into this PNG, and bakes nothing");
  app.add_option("--zoom", zoom, "Pixels to a point on the contact sheet")->check(CLI::Range(1, 12));
  // The macro returns from main after --help or a bad argument, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  std::vector<std::string> errors;
  try {
    // CLI11 checks only a path that was given as an argument, so the default folder needs this
    // test, as when the tool is started in another directory.
    if (!std::filesystem::is_directory(options.sources)) {
      throw std::runtime_error("there is no folder " + options.sources.string());
    }
    errors = contactSheet.empty() ? bake(options) : showContactSheets(options, contactSheet, zoom);
  } catch (const std::exception& error) {
    // Whatever is thrown becomes the one error to report, and ends in status 1 like the rest.
    errors = {error.what()};
  }
  for (const auto& error : errors) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? 0 : 1;
}
