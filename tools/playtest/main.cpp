/*
 * Binds the command line to a set of options and a script name, then feeds that script line by
 * line to one Playtest, whose output lines go to standard output.
 */
#include <fstream>
#include <iostream>

#include "game/app/CommandLine.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

int runScript(const PlaytestOptions& options, const std::string& path) {
  std::ifstream file;
  if (path != "-") file.open(path);
  std::istream& script = path == "-" ? std::cin : file;
  // On some platforms a directory opens as a stream without error, so the stream state alone would
  // not catch it.
  if (!script || std::filesystem::is_directory(path)) Playtest::fail(path + " cannot be read");

  // Line by line in both directions, so that another program can hold a conversation with it.
  Playtest playtest(options, [](std::string_view line) { std::cout << line << std::endl; });
  int number = 0;
  // Blank lines count too, so the numbers match the script's own, starting at 1.
  for (std::string line; std::getline(script, line);) playtest.runLine(line, ++number);
  playtest.quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tib

int main(int argc, char** argv) {
  CLI::App app("Plays Tib from a script, with no window and as fast as it can.", "tib-playtest");
  tib::PlaytestOptions options;
  std::string script;
  tib::addLaunchOptions(app, options);
  app.add_option("--seed", options.seed, "Seeds every random source")->capture_default_str();
  app.add_option("--now", options.now, "The local time at the start")->capture_default_str();
  app.add_flag("--blind", options.blind, "Skip rasterising");
  app.add_flag("--tolerate-missing", options.toleratesMissingResources,
               "Go on when a resource does not load");
  app.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
  app.footer("Commands:\n" + tib::CommandTable::summary());
  // Nothing is parsed yet, so capture by reference lets the lambda see the values parsing stores.
  return tib::runProgram(app, argc, argv, [&] { return tib::runScript(options, script); });
}
