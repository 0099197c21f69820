#pragma once

#include <cstdint>
#include <string_view>

namespace tib {

class SimpleAudioEngine;

/// Asked for anew at each use: a level's start may end the sound engine and make another.
SimpleAudioEngine& audio();

/// Answers the effect's id.
uint32_t playEffect(std::string_view file, float pitch = 1, float pan = 0, float gain = 1);

/// The soft click of the map, the lobby and the popups.
void playButtonSound();

}  // namespace tib
