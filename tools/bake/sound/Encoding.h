// Samples into the contents of sound files.
#pragma once

#include <string>

#include "tools/bake/sound/Samples.h"

namespace tib::bake {

// 16-bit CAF.
std::string encodeEffect(const Samples& mono);
// MP3, with the header that lets a decoder give back exactly as many samples.
std::string encodeMusic(const Samples& stereo);

}  // namespace tib::bake
