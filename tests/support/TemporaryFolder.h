#pragma once

#include <string>
#include <string_view>

namespace tib {

/// An empty folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return _path; }
  std::string path(std::string_view name) const;
  /// Makes the folders in `name` too, and answers the file's path.
  std::string write(std::string_view name, std::string_view contents = {}) const;

private:
  std::string _path;
};

}  // namespace tib
