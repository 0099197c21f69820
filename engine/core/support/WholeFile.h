#pragma once

#include "platform/storage/Files.h"

namespace tib {

/// Nothing when the file cannot be opened or fully read.
inline std::optional<Bytes> readWholeFile(const std::string& path) { return readFile(path); }

}  // namespace tib
