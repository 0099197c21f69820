#pragma once

#include <string>
#include <string_view>

// Taking paths apart and putting them together, as text. Nothing here looks at the disk.

namespace tib {

inline bool isAbsolutePath(std::string_view path) { return path.starts_with('/'); }

/// "a/b.png" gives "b.png". A slash at the end is ignored.
std::string lastPathComponent(std::string_view path);
/// "a/b.png" gives "a", "b.png" the empty text and "/b.png" the root.
std::string pathDirectory(std::string_view path);
/// "a.pvr.gz" gives "gz".
std::string pathExtension(std::string_view path);
std::string pathWithoutExtension(std::string_view path);
/// Appends a dot and the extension, unless that is empty.
std::string pathWithExtension(std::string_view path, std::string_view extension);
/// With one slash between the two, or none when either is empty.
std::string joinPaths(std::string_view directory, std::string_view rest);
/// Drops doubled and trailing slashes and "." components, and resolves ".." in an absolute path.
std::string standardizedPath(std::string_view path);

/// For endings such as ".pvr.gz", which `ending` gives in lower case.
bool endsWithIgnoringCase(std::string_view path, std::string_view ending);

}  // namespace tib
