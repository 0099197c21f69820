#pragma once

#include <CLI/CLI.hpp>

#include <optional>

#include "game/app/Launch.h"
#include "platform/base/Exception.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"

// What the two programs' `main`s have in common. The parser is slow to compile: include this nowhere else.

namespace tib {

inline constexpr int usageErrorStatus = 2;

inline void addLaunchOptions(CLI::App& app, LaunchOptions& options) {
  std::vector<std::string> devices;
  for (const Device& device : Device::all()) devices.emplace_back(device.name);

  app.add_option("--edition", options.edition, "The edition to play")
      ->check(CLI::IsMember({"1", "2", "3", "duskvale"}))
      ->capture_default_str();
  app.add_option("--device", options.device, "The device to emulate")
      ->check(CLI::IsMember(devices))
      ->capture_default_str();
  app.add_option("--save", options.saveFolder, "The folder that holds the save")->type_name("DIR");
  app.add_option("--resources", options.resourceFolder, "The folder of baked resources")->type_name("DIR");
  app.add_flag("--verbose", options.verbose, "Log progress as well as errors");
}

/// Parses the arguments and runs `body` for the exit status. Whatever goes wrong becomes one line on standard
/// error.
inline int runProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& body) {
  try {
    app.parse(argc, argv);
    return body();
  } catch (const CLI::Success& help) {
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
