#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tib {

/// The game's resources: a stack of folders in which a file hides those of the same name below it. It is
/// set up before anything loads; after that any thread may look things up. The working directory plays no
/// part.
class Bundle {
public:
  static Bundle& main();

  /// Takes `root`/edition-`edition` over `root`/common, in place of whatever it held.
  void open(const std::string& root, std::string_view edition);
  /// Takes one plain folder, in place of whatever it held.
  void openFolder(const std::string& folder);
  /// Lays one more folder on top.
  void overlay(const std::string& folder);

  /// The absolute path of `directory`/`name`.`type`, or the empty text when there is no such file.
  std::string pathForResource(std::string_view name, std::string_view type = {},
                              std::string_view directory = {}) const;
  bool contains(std::string_view file) const { return !pathForResource(file).empty(); }

  /// The first file that the root's files.txt lists and the disk lacks, or that list itself. A plain folder
  /// lacks nothing.
  std::optional<std::string> firstMissingFile() const;

  const std::string& identifier() const { return _identifier; }
  void setIdentifier(std::string identifier) { _identifier = std::move(identifier); }

private:
  std::string _root;
  std::vector<std::string> _folders;  ///< Topmost first.
  std::string _identifier;
};

}  // namespace tib
