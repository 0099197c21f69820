/*
 * Reads a file into memory at the size measured before opening: an empty file gives an empty
 * vector, and one that has shrunk since gives nothing.
 */
#include "engine/core/support/WholeFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace tib {

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;

  std::vector<uint8_t> bytes(size);
  if (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

}  // namespace tib
