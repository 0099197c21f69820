/*
 * Finds resource files by trying a list of absolute folders in order and returning the first hit.
 * open() and openFolder() replace the list, so overlay() has to come after them. A non-empty _root
 * marks a bundle whose files can be checked against a list.
 */
#include "platform/storage/Bundle.h"

#include <filesystem>
#include <sstream>

#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

// An empty name means the working directory at the time of the call; later changes of directory
// have no effect.
std::string absolutePath(const std::string& folder) {
  return standardizedPath(std::filesystem::absolute(folder.empty() ? "." : folder).string());
}

}  // namespace

Bundle& Bundle::main() {
  static Bundle bundle;
  return bundle;
}

void Bundle::open(const std::string& root, std::string_view edition) {
  _root = absolutePath(root);
  _folders = {joinPaths(_root, "edition-" + std::string(edition)), joinPaths(_root, "common")};
}

void Bundle::openFolder(const std::string& folder) {
  // Without a root, firstMissingFile() has nothing to check.
  _root.clear();
  _folders = {absolutePath(folder)};
}

void Bundle::overlay(const std::string& folder) { _folders.insert(_folders.begin(), absolutePath(folder)); }

std::string Bundle::pathForResource(std::string_view name, std::string_view type,
                                    std::string_view directory) const {
  const std::string relative = joinPaths(directory, pathWithExtension(name, type));
  for (const std::string& folder : _folders) {
    std::string path = joinPaths(folder, relative);
    if (fileExists(path)) return path;
  }
  return {};
}

std::optional<std::string> Bundle::firstMissingFile() const {
  if (_root.empty()) return std::nullopt;
  const std::string listPath = joinPaths(_root, "files.txt");
  const std::optional<std::string> list = readTextFile(listPath);
  if (!list) return listPath;

  std::istringstream lines(*list);
  for (std::string line; std::getline(lines, line);) {
    // Lines are relative to the root, not to the edition's folder, and empty ones are skipped.
    const std::string path = joinPaths(_root, line);
    if (!line.empty() && !fileExists(path)) return path;
  }
  return std::nullopt;
}

}  // namespace tib
