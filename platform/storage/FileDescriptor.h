/*
 * Ties a POSIX descriptor to the lifetime of an object; a failed open leaves a negative number,
 * which isOpen() reports.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace tib {

/// An open file or folder that closes itself.
class FileDescriptor {
public:
  FileDescriptor(const std::string& path, int flags)
      : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~FileDescriptor() {
    if (isOpen()) ::close(_number);
  }
  // A copy would close the same number twice.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool isOpen() const { return _number >= 0; }
  int number() const { return _number; }

private:
  int _number;
};

}  // namespace tib
