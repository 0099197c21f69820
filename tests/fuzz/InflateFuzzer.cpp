// Needs: platform/storage/Files.cpp
// Needs: platform/storage/Paths.cpp
// Needs: engine/render/textures/Inflate.cpp

#include "engine/render/textures/Inflate.h"
#include "tests/fuzz/Fuzzing.h"

using namespace tib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span input(data, size);
  // The hint may affect how memory is reserved but not the result, so the two extremes must agree.
  require(inflateBufferWithSizeHint(input, 0) == inflateBufferWithSizeHint(input, SIZE_MAX));
  inflateCczBuffer(input);
  // The temporary file lives until this call returns.
  inflateGzipFileToBuffer(InputFile(input).path());
  return 0;
}
