/*
 * Splits, joins and tidies paths by looking at slashes and dots alone. Most functions first strip
 * trailing slashes, so "a/b/" is treated like "a/b", while a lone "/" survives as the root.
 */
#include "platform/storage/Paths.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tib {
namespace {

std::string_view withoutTrailingSlashes(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

/// The position of the dot, or the path's length. The dot that begins a hidden file's name does not count.
size_t extensionStart(std::string_view path) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, the start of the name. In "a.b/c"
  // the dot lies before the name, so there is no extension.
  const size_t nameStart = path.rfind('/') + 1;
  const size_t dot = path.rfind('.');
  return dot != path.npos && dot > nameStart ? dot : path.size();
}

}  // namespace

std::string lastPathComponent(std::string_view path) {
  path = withoutTrailingSlashes(path);
  // The root is returned as it is, since nothing follows its slash.
  return std::string(path == "/" ? path : path.substr(path.rfind('/') + 1));
}

std::string pathDirectory(std::string_view path) {
  path = withoutTrailingSlashes(path);
  // The cut keeps the last slash, so that "/b.png" gives "/" and not the empty text; stripping
  // then turns "a/" into "a".
  return std::string(withoutTrailingSlashes(path.substr(0, path.rfind('/') + 1)));
}

std::string pathExtension(std::string_view path) {
  path = withoutTrailingSlashes(path);
  // With no dot the start is the path's length, and the minimum keeps the position one past it
  // within range.
  return std::string(path.substr(std::min(extensionStart(path) + 1, path.size())));
}

std::string pathWithoutExtension(std::string_view path) {
  path = withoutTrailingSlashes(path);
  return std::string(path.substr(0, extensionStart(path)));
}

std::string pathWithExtension(std::string_view path, std::string_view extension) {
  std::string result(withoutTrailingSlashes(path));
  // Nothing is replaced: "a.pvr" with "gz" becomes "a.pvr.gz".
  if (!extension.empty()) result.append(".").append(extension);
  return result;
}

std::string joinPaths(std::string_view directory, std::string_view rest) {
  // With an empty directory `rest` keeps its leading slash. Otherwise it loses it, so an absolute
  // `rest` still lands below the directory.
  if (directory.empty()) return std::string(rest);
  std::string result(withoutTrailingSlashes(directory));
  while (rest.starts_with('/')) rest.remove_prefix(1);
  if (!rest.empty() && result.back() != '/') result += '/';
  return result.append(rest);
}

std::string standardizedPath(std::string_view path) {
  const bool absolute = isAbsolutePath(path);
  std::vector<std::string_view> components;
  while (!path.empty()) {
    const std::string_view component = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(component.size() + 1, path.size()));
    // In an absolute path ".." removes the component before it and does nothing at the root:
    // "/a/../../b//c/." becomes "/b/c". A relative path keeps its "..", as what lies above it is
    // unknown.
    if (absolute && component == "..") {
      if (!components.empty()) components.pop_back();
    } else if (!component.empty() && component != ".") {
      components.push_back(component);
    }
  }
  std::string result = absolute ? "/" : "";
  for (const std::string_view component : components) result = joinPaths(result, component);
  return result;
}

bool endsWithIgnoringCase(std::string_view path, std::string_view ending) {
  // The length is checked first, because the comparison runs backwards over the whole ending.
  // `found` is unsigned since std::tolower must not get a negative char.
  return path.size() >= ending.size() &&
         std::equal(ending.rbegin(), ending.rend(), path.rbegin(),
                    [](char wanted, unsigned char found) { return wanted == std::tolower(found); });
}

}  // namespace tib
