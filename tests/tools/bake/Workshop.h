// A scratch folder of sources, and what the compiler makes of them.
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include "tools/bake/Oven.h"
#include "tools/bake/Support.h"

namespace tib::bake {

class Workshop : public testing::Test {
protected:
  void TearDown() override { std::filesystem::remove_all(root); }

  void write(const std::string& file, const std::string& text) { writeFile(options.sources / file, text); }
  std::string baked(const std::string& file) { return readFile(options.output / file); }

  const std::filesystem::path root = testing::TempDir() + "tib-bake-" + std::to_string(getpid());
  Options options{root / "sources", root / "output", root / "code", "", ""};
};

}  // namespace tib::bake
