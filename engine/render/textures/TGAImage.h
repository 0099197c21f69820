#pragma once

#include <span>
#include <string>

#include "platform/base/Value.h"

namespace tib {

enum class TGAStatus { ok, cannotOpen, readError, colorMapped, outOfMemory, unsupportedType };

/// A TGA image with its bottom row first and, from 24 bits up, red before blue.
struct sImageTGA {
  TGAStatus status = TGAStatus::ok;
  uint8_t type = 0;
  /// In bits.
  uint8_t pixelDepth = 0;
  int16_t width = 0;
  int16_t height = 0;
  /// Empty unless the status is `ok`.
  Bytes imageData;
  /// The rows are still top first; never so after loading.
  bool flipped = false;
};

sImageTGA ccTGALoadFile(const std::string& path);
sImageTGA ccTGALoadBuffer(std::span<const uint8_t> data);

}  // namespace tib
