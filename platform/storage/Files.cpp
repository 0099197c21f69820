/*
 * Reads and writes whole files through POSIX descriptors and picks the folders for user data. Both
 * readers share readWhole(), and both writers end in the same draft-then-rename routine.
 * transferAll() carries the bytes for either direction, and failures come back as an empty
 * optional or false.
 */
#include "platform/storage/Files.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

// Empty means the default below the user's data folder.
std::string chosenDocumentsFolder;

/// Calls `read` or `write` until all bytes have moved.
bool transferAll(auto transfer, const FileDescriptor& file, auto* bytes, size_t count) {
  while (count > 0) {
    const ssize_t moved = transfer(file.number(), bytes, count);
    if (moved < 0 && errno == EINTR) continue;
    // A read of zero bytes means that the file has become shorter than its size said, which counts
    // as failure. A short count is normal: of 10 bytes, 4 may come first and 6 in the next round.
    if (moved <= 0) return false;
    bytes += moved;
    count -= static_cast<size_t>(moved);
  }
  return true;
}

template <class Buffer>
std::optional<Buffer> readWhole(const std::string& path) {
  // Opening a pipe would otherwise wait for its other end.
  const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat status {};
  // The open descriptor is examined, not the path, so type and size belong to the very file that
  // is read.
  if (!file.isOpen() || fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  Buffer contents(static_cast<size_t>(status.st_size), 0);
  if (!transferAll(::read, file, contents.data(), contents.size())) return std::nullopt;
  return contents;
}

}  // namespace

bool fileExists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<Bytes> readFile(const std::string& path) { return readWhole<Bytes>(path); }

std::optional<std::string> readTextFile(const std::string& path) { return readWhole<std::string>(path); }

bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  std::error_code ignored;
  // An error needs no handling here, since opening the draft then fails.
  std::filesystem::create_directories(pathDirectory(path), ignored);
  // The thread's number keeps two threads that write the same path from sharing a draft. The draft
  // lies beside its target because a rename cannot cross file systems.
  const std::string draft = fmt::format("{}.{}.tmp", path, gettid());
  const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  // The data must reach the disk before the rename; otherwise a power cut could leave the new name
  // on an incomplete file. The chain stops at the first failure, so the old file stays untouched.
  const bool written = file.isOpen() && transferAll(::write, file, bytes.data(), bytes.size()) &&
                       fsync(file.number()) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
  if (!written) std::remove(draft.c_str());
  return written;
}

bool writeFileAtomically(const std::string& path, std::string_view text) {
  return writeFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string userDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored.
  if (data && isAbsolutePath(data)) return joinPaths(data, "tib");
  const char* home = std::getenv("HOME");
  return joinPaths(home ? home : "", ".local/share/tib");
}

std::string documentsFolder() {
  return chosenDocumentsFolder.empty() ? joinPaths(userDataFolder(), "Documents") : chosenDocumentsFolder;
}

void setDocumentsFolder(std::string folder) { chosenDocumentsFolder = std::move(folder); }

}  // namespace tib
