#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

// Whole files, read and written in one call.

namespace tib {

/// A folder is not a file.
bool fileExists(const std::string& path);

/// Nothing when the file cannot be read.
std::optional<Bytes> readFile(const std::string& path);
std::optional<std::string> readTextFile(const std::string& path);

/// Makes the folder if need be. A reader sees the old file or the whole new one, never a part.
bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
bool writeFileAtomically(const std::string& path, std::string_view text);

/// `$XDG_DATA_HOME/tib`, below which each edition keeps its save.
std::string userDataFolder();

/// Where the game puts the files that it makes for the player. Unless set, it is in the user's data folder.
std::string documentsFolder();
void setDocumentsFolder(std::string folder);

}  // namespace tib
