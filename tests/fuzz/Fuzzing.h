#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

// What the fuzzing targets share.

namespace tib {

/// Makes a broken promise count as a crash.
inline void require(bool promise) {
  if (!promise) std::abort();
}

/// The input as a file in memory, for a reader that takes a path.
class InputFile {
public:
  explicit InputFile(std::span<const uint8_t> bytes) {
    require(write(_number, bytes.data(), bytes.size()) == std::ssize(bytes));
  }
  ~InputFile() { close(_number); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::string path() const { return "/proc/self/fd/" + std::to_string(_number); }

private:
  int _number = memfd_create("input", 0);
};

}  // namespace tib
