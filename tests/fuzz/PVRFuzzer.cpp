// Needs: engine/render/textures/PVRContainer.cpp

#include "engine/render/textures/PVRContainer.h"
#include "tests/fuzz/Fuzzing.h"

using namespace tib;

// Both readers get the same bytes, and one that refuses them is skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const auto unpack : {unpackPVRv2Data, unpackPVRv3Data}) {
    const std::optional<PVRContainer> container = unpack({data, size});
    if (!container) continue;
    require(container->mipmaps.size() <= 16);
    // GL reads a plain level by its width and height, whatever its length.
    const ccPVRTexturePixelFormatInfo& format = container->header.format;
    for (const CCPVRMipmap& level : container->mipmaps) {
      // Levels are views into the input, so each must lie wholly inside it.
      require(level.data.data() >= data && level.data.data() + level.data.size() <= data + size);
      // Compared in bits: a 4 by 4 level at 16 bits needs 32 bytes, 256 bits. Widening the first
      // factor keeps the product from overflowing 32 bits.
      require(format.compressed ||
              level.data.size() * 8 == uint64_t{level.width} * level.height * format.bitsPerPixel);
    }
  }
  return 0;
}
