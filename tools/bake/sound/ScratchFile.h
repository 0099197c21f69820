// A nameless file in memory, for libraries and programs that want a path.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "tools/bake/Support.h"

namespace tib::bake {

class ScratchFile {
public:
  ScratchFile() {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "no scratch file");
  }
  ~ScratchFile() { close(_descriptor); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Good in child processes too.
  std::string path() const { return "/proc/self/fd/" + std::to_string(_descriptor); }
  std::string contents() const { return readFile(path()); }

private:
  int _descriptor = memfd_create("tib-bake", 0);
};

}  // namespace tib::bake
