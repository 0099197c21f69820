/*
 * Gives a test a folder of its own under the system's temporary one, and removes it with the
 * object.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

namespace tib {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "tib-test-XXXXXX") {
  // mkdtemp replaces the X's in place, so _path holds the real name from here on.
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::path(std::string_view name) const { return joinPaths(_path, name); }

std::string TemporaryFolder::write(std::string_view name, std::string_view contents) const {
  if (!writeFileAtomically(path(name), contents)) throw std::runtime_error("cannot write " + path(name));
  return path(name);
}

}  // namespace tib
