/*
 * Turns the command line into launch options, then opens the game's files, runs the game in a
 * desktop window and closes it.
 */
#include "game/app/CommandLine.h"
#include "platform/host/DesktopHost.h"
#include "platform/services/Addresses.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

int play(LaunchOptions options) {
  // Each edition gets its own folder under the user's data, so their saves stay apart unless a
  // folder was given.
  if (options.saveFolder.empty()) options.saveFolder = joinPaths(userDataFolder(), options.edition);
  DesktopHost host(*Device::named(options.device), "Tib");
  openGameFiles(options);
  Addresses::shared().opensOnDesktop = true;
  if (!host.run(makeGame(options))) throw Exception("Launch", "no OpenGL ES 2 context could be made");
  // A failed save is thrown, so the program cannot end with EXIT_SUCCESS after losing progress.
  if (!closeGame()) throw Exception("Launch", "the latest progress could not be saved");
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tib

int main(int argc, char** argv) {
  CLI::App app("Tib, a side-scrolling platform game.", "tib");
  tib::LaunchOptions options;
  tib::addLaunchOptions(app, options);
  app.footer(
      "The mouse is a finger and the wheel pinches. In a level the arrows or A and D run, Space, Up or W\n"
      "jumps, X shoots and Esc pauses. F11 switches to full screen.");
  return tib::runProgram(app, argc, argv, [&] { return tib::play(options); });
}
