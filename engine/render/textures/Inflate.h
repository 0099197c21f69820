#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/base/Value.h"

// Compressed data in memory and in ".gz" and ".ccz" files. Damaged data answers nothing.

namespace tib {

/// Data that would inflate to more counts as damaged. An RGBA texture of 8192 by 8192 just fits.
inline constexpr size_t maxInflatedSize = (256 << 20) + 4096;

/// A zlib or gzip stream. A right `sizeHint` saves reallocations.
std::optional<Bytes> inflateBufferWithSizeHint(std::span<const uint8_t> input, size_t sizeHint);
std::optional<Bytes> inflateBufferDefaultHint(std::span<const uint8_t> input);

/// The contents of a ".ccz" file.
std::optional<Bytes> inflateCczBuffer(std::span<const uint8_t> container);
std::optional<Bytes> inflateCczFileToBuffer(const std::string& path);
/// A file that is not compressed at all is answered as it is.
std::optional<Bytes> inflateGzipFileToBuffer(const std::string& path);

}  // namespace tib
