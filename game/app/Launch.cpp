/*
 * Prepares and ends a run of the game around the application itself. `openGameFiles` readies the
 * resources and the save, `makeGame` loads the settings and wires the screens before it creates
 * the delegate, and `closeGame` takes the engine down and then writes the save.
 */
#include "game/app/Launch.h"

#include <filesystem>

#include "engine/core/director/CCDirector.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/app/Wiring.h"
#include "game/shell/GameSettings.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Exception.h"
#include "platform/base/Log.h"
#include "platform/services/Service.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveStore.h"

namespace tib {

std::string LaunchOptions::bakedResourceFolder() {
  // Passing an error code makes a failed read yield an empty path instead of an exception.
  std::error_code ignored;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  // A program at /usr/bin/game looks in /usr/share/tib. That folder counts as installed if it
  // holds files.txt; otherwise the build's folder is used.
  const std::filesystem::path installed = program.parent_path().parent_path() / "share/tib";
  return fileExists(installed / "files.txt") ? installed.string() : TIB_RESOURCE_DIR;
}

void openGameFiles(const LaunchOptions& options) {
  setVerboseLogging(options.verbose);
  Bundle::main().open(options.resourceFolder, options.edition);
  if (const std::optional<std::string> missing = Bundle::main().firstMissingFile()) {
    throw Exception("Launch", fmt::format("the resources are incomplete: {} is missing", *missing));
  }
  if (!options.saveFolder.empty()) SaveStore::standard().open(options.saveFolder);
}

bool closeGame() {
  RunLoop::main().runTurn([] {
    // Waiting work is dropped before the engine objects that it might use are released.
    RunLoop::main().clear();
    CCDirector::releaseSharedDirector();
    SimpleAudioEngine::end();
    ServiceBase::resetAll();
  });
  // Written after the teardown, so that changes made during it are still saved.
  const bool saved = SaveStore::standard().synchronize();
  SaveStore::standard().close();
  return saved;
}

Ref<ApplicationDelegate> makeGame(const LaunchOptions& options) {
  settings::load(options.edition);
  wireScreens();
  return allocate<TibAppDelegate>();
}

}  // namespace tib
