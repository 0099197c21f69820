/*
 * Turns a command line into `LaunchOptions`, and the outcome of a program into its exit status. A
 * `main` first binds the options with `addLaunchOptions` and then calls `runProgram`, which parses
 * the arguments and runs the body once they have been accepted.
 */
#pragma once

#include <CLI/CLI.hpp>

#include <optional>

#include "game/app/Launch.h"
#include "platform/base/Exception.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"

// What the two programs' `main`s have in common. The parser is slow to compile: include this nowhere else.

namespace tib {

// Differs from `EXIT_FAILURE`, so that a calling script can tell a mistyped command from a program
// that failed while running.
inline constexpr int usageErrorStatus = 2;

// The parser keeps references to the fields of `options` and writes to them when it parses, so
// that object has to live until `runProgram` has parsed. A field whose option is not given keeps
// its default.
inline void addLaunchOptions(CLI::App& app, LaunchOptions& options) {
  std::vector<std::string> devices;
  std::string deviceList;
  // The same loop feeds the check and the help text, so a new device turns up in both. Names are
  // padded to twelve columns: one of five letters gets seven spaces, which lines up the sizes.
  for (const Device& device : Device::all()) {
    devices.emplace_back(device.name);
    const Size pixels = device.screenSizeInPixels();
    deviceList += fmt::format("\n  {:<12} {} by {} pixels", device.name, pixels.width, pixels.height);
  }

  // `capture_default_str` copies the value that the field holds now into the help, so a default
  // changed after this call would not show there.
  app.add_option("--edition", options.edition,
                 "The edition to play, each with a save of its own:\n"
                 "  1         twelve worlds and the daily tournament\n"
                 "  2         slopes, swimming, ropes, portals and guardians\n"
                 "  3         five long worlds with giants\n"
                 "  duskvale  the forest by night, levels in parts")
      ->check(CLI::IsMember({"1", "2", "3", "duskvale"}))
      ->capture_default_str();
  app.add_option("--device", options.device,
                 "The handheld whose screen the window shows, scaled to fit:" + deviceList)
      ->check(CLI::IsMember(devices))
      ->capture_default_str();
  app.add_option("--save", options.saveFolder,
                 "The folder that holds the save (by default $XDG_DATA_HOME/tib/EDITION, or\n"
                 "~/.local/share/tib/EDITION); it is made if missing")
      ->type_name("DIR");
  app.add_option("--resources", options.resourceFolder,
                 "The folder of baked pictures, sounds and levels (by default the one\n"
                 "installed beside the program, or else the build's)")
      ->type_name("DIR");
  app.add_flag("--verbose", options.verbose, "Log progress to standard error as well as errors");
}

/// Parses the arguments and runs `body` for the exit status. Whatever goes wrong becomes one line on standard
/// error.
inline int runProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& body) {
  try {
    app.parse(argc, argv);
    return body();
  } catch (const CLI::Success& help) {
    // A request for help also arrives as an exception. `CLI::Success` derives from
    // `CLI::ParseError`, so this handler has to stand before the next one, or `--help` would be
    // logged as a mistake and end with status 2.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    logError("{}: {}", app.get_name(), error.what());
    return usageErrorStatus;
  } catch (const Exception& error) {
    logError("{}: {}", app.get_name(), error.reason());
  } catch (const std::exception& error) {
    logError("{}: {}", app.get_name(), error.what());
  }
  return EXIT_FAILURE;
}

}  // namespace tib
