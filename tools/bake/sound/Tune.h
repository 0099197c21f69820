// Plays a tune in ABC notation: abc2midi reads it, and FluidSynth is the band.
#pragma once

#include <filesystem>

#include "tools/bake/sound/Samples.h"

namespace tib::bake {

// Stereo, as loud as every other tune, and cut to loop on the beat. The tune keeps one tempo throughout.
// Whatever abc2midi finds wrong, a bar of the wrong length included, is thrown as a SourceError.
Samples performTune(const std::filesystem::path& file);

}  // namespace tib::bake
