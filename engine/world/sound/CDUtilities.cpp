/*
 * Resolves sound file names and picks a decoder by extension, with an empty optional as the answer
 * when a file cannot be opened.
 */
#include "engine/world/sound/CDUtilities.h"

#include "engine/render/files/CCFileUtils.h"
#include "platform/storage/Paths.h"

namespace tib {

std::string CDUtilities::fullPathFromRelativePath(std::string_view file) {
  return CCFileUtils::sharedFileUtils()->fullPathForFilenameIgnoringResolutions(file);
}

std::optional<PcmData> CDLoadAudioFileData(const std::filesystem::path& path) {
  // The choice goes by name alone. A file without an extension is tried as a wave file.
  const bool isWave = !path.has_extension() || endsWithIgnoringCase(path.native(), ".wav");
  return isWave ? CDLoadWaveFileData(path) : CDLoadConvertedFileData(path);
}

std::optional<PcmData> CDLoadWaveFileData(const std::filesystem::path& path) {
  std::optional<SoundFile> file = SoundFile::open(path);
  // Other encodings inside a wave file are refused here, not converted.
  return file && file->isPlainPcm() ? file->decodeAtOwnDepth() : std::nullopt;
}

std::optional<PcmData> CDLoadConvertedFileData(const std::filesystem::path& path) {
  std::optional<SoundFile> file = SoundFile::open(path);
  return file ? file->decode() : std::nullopt;
}

}  // namespace tib
