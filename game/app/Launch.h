#pragma once

#include <string>

#include "platform/host/Application.h"

// What the game and the playtest driver share: the choices made on the command line, and the one place where
// the game's parts are wired together.

namespace tib {

struct LaunchOptions {
  std::string edition = "1";
  std::string device = "phone";
  /// When empty, nothing is read or written.
  std::string saveFolder;
  std::string resourceFolder = bakedResourceFolder();
  bool verbose = false;

  /// Those that were installed with this program, or else those of the build.
  static std::string bakedResourceFolder();
};

/// Opens the edition's resources and the save. Raises, with a reason fit for the player, when it cannot.
void openGameFiles(const LaunchOptions& options);
/// After the application has ended: lets go of the engine and writes the save. False when that failed.
bool closeGame();

/// The whole game, ready for `Application::launch`.
Ref<ApplicationDelegate> makeGame(const LaunchOptions& options);

}  // namespace tib
