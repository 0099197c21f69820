// The unit of work of the resource compiler. Each kind of source has a folder here, and a planner in
// Kinds.cpp that turns its sources into jobs.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tib::bake {

// A fault in a source. Its message reads "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
  SourceError(const std::filesystem::path& file, int line, const std::string& message)
      : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
};

struct Job {
  // Paths below the output folder, such as "common/jump1.caf" or "edition-2/Menu.png".
  std::vector<std::string> outputs;
  // Everything that the outputs depend on, as bytes or as a digest. The code of the job's kind is added to
  // it.
  std::string inputs;
  // Gives the contents of each output, in order. Runs on any thread, and only when no earlier result fits.
  std::function<std::vector<std::string>()> run;
};

// What a planner fills in. A planner may also throw; noting a fault lets the other sources still be baked.
struct Plan {
  std::filesystem::path sources;  // the resources folder
  std::vector<Job> jobs;
  std::vector<std::string> errors;
};

struct Kind {
  std::string folder;  // of its code, below tools/bake
  std::function<void(Plan&)> plan;
};

std::vector<Kind> allKinds();

// The output folder of an edition: "" gives "common", "2" gives "edition-2". Throws on an unknown edition.
std::string editionFolder(const std::string& edition);
const std::vector<std::string>& allEditions();

}  // namespace tib::bake
