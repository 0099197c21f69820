#pragma once

// Finding and decoding sound files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/media/audio/SoundFile.h"

namespace tib {

struct CDUtilities {
  /// Sound files take no device suffix. Empty when there is no such file.
  static std::string fullPathFromRelativePath(std::string_view file);
};

/// ".wav" in any case, and no extension at all, go to the first loader below; all else to the second.
std::optional<PcmData> CDLoadAudioFileData(const std::filesystem::path& path);
/// Takes only little-endian linear PCM of 8 or 16 bits, and leaves it as it is.
std::optional<PcmData> CDLoadWaveFileData(const std::filesystem::path& path);
/// Decodes whatever the platform can read to 16 bits.
std::optional<PcmData> CDLoadConvertedFileData(const std::filesystem::path& path);

}  // namespace tib
