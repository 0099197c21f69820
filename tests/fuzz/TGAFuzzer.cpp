// Needs: platform/storage/Files.cpp
// Needs: platform/storage/Paths.cpp
// Needs: engine/render/textures/TGAImage.cpp

#include "engine/render/textures/TGAImage.h"
#include "tests/fuzz/Fuzzing.h"

using namespace tib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const sImageTGA image = ccTGALoadBuffer({data, size});
  // Widened before multiplying; 2 by 3 pixels at 32 bits promise 24 bytes.
  const int64_t promised = int64_t{image.width} * image.height * (image.pixelDepth / 8);
  // A load that reports any other status must leave no pixels behind.
  require(std::ssize(image.imageData) == (image.status == TGAStatus::ok ? promised : 0));
  return 0;
}
