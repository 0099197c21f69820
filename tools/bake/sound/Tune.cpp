#include "tools/bake/sound/Tune.h"

#include <fluidsynth.h>
#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "tools/bake/Job.h"
#include "tools/bake/sound/ScratchFile.h"

namespace tib::bake {
namespace {

constexpr int ticksPerQuarter = 480;  // as abc2midi writes them
constexpr double ringOut = 3;         // seconds
constexpr double loudness = -28;      // dBFS; leaves the effects well on top
constexpr double ceiling = -3;        // dBFS

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string runAbc2midi(const std::filesystem::path& file, const std::string& midiPath) {
  const std::string source = std::filesystem::absolute(file);
  const char* command[] = {"abc2midi", source.c_str(), "-o", midiPath.c_str(), nullptr};
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_LEAVE_DESCRIPTORS_OPEN);
  char* printed = nullptr;
  if (!g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, flags, nullptr, nullptr, &printed, nullptr,
                    nullptr, nullptr)) {
    throw std::runtime_error("cannot run abc2midi, which is in the package abcmidi");
  }
  return Owned<char>(printed, [](char* text) { g_free(text); }).get();
}

std::string toMidi(const std::filesystem::path& file) {
  const ScratchFile midi;
  // Its exit status is 0 whatever it finds. A complaint reads "Error in line-char 12-3 : what is wrong".
  for (const std::string& message : split(runAbc2midi(file, midi.path()), '\n')) {
    if (!message.starts_with("Error") && !message.starts_with("Warning")) continue;
    int line = 1;
    int reason = 0;
    std::sscanf(message.c_str(), "%*s in line-char %d-%*d : %n", &line, &reason);
    throw SourceError(file, line, message.substr(reason));
  }
  std::string bytes = midi.contents();
  if (bytes.empty()) throw SourceError(file, 1, "there is no tune in this file");
  return bytes;
}

class Band {
public:
  explicit Band(const std::string& midi) {
    // FluidSynth builds its tables, unguarded, for the first synthesiser.
    static std::mutex starting;
    const std::lock_guard lock(starting);
    _settings.reset(new_fluid_settings());
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
    // The font is compressed, and unpacking the instruments that nobody plays would take seconds.
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(_settings.get(), "player.reset-synth", 0);
    _synth.reset(new_fluid_synth(_settings.get()));
    if (fluid_synth_sfload(_synth.get(), TIB_SOUND_FONT, 0) == FLUID_FAILED) {
      throw std::runtime_error("cannot load " TIB_SOUND_FONT);
    }
    takeSeats();
    _player.reset(new_fluid_player(_synth.get()));
    fluid_player_add_mem(_player.get(), midi.data(), midi.size());
    fluid_player_play(_player.get());
  }

  void play(double seconds, Samples& stereo) {
    const size_t start = stereo.size();
    const size_t frames = sampleCount(seconds);
    stereo.resize(start + 2 * frames);
    fluid_synth_write_float(_synth.get(), static_cast<int>(frames), &stereo[start], 0, 2, &stereo[start], 1,
                            2);
  }

  // Known once playing has begun. The file runs a few ticks past the last bar, hence the whole quavers.
  double tuneSeconds() const {
    const double quavers = std::round(2.0 * fluid_player_get_total_ticks(_player.get()) / ticksPerQuarter);
    return quavers / 2 * fluid_player_get_midi_tempo(_player.get()) * 1e-6;
  }

private:
  // Every voice plays in the same room, and abc2midi never asks for a drum kit.
  void takeSeats() {
    constexpr int drumChannel = 9;
    constexpr int reverbControl = 91;
    constexpr int reverbSend = 48;
    for (int channel = 0; channel < fluid_synth_count_midi_channels(_synth.get()); ++channel) {
      fluid_synth_cc(_synth.get(), channel, reverbControl, reverbSend);
    }
    fluid_synth_program_change(_synth.get(), drumChannel, 0);
  }

  Owned<fluid_settings_t> _settings{nullptr, delete_fluid_settings};
  Owned<fluid_synth_t> _synth{nullptr, delete_fluid_synth};
  Owned<fluid_player_t> _player{nullptr, delete_fluid_player};
};

// An MP3 rings where its sound starts or stops short, and that would tick at every repeat. So brief a dip
// is lost under the first beat.
void softenEnds(Samples& stereo) {
  const size_t dip = 2 * sampleCount(0.002);
  for (size_t i = 0; i < dip; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(dip);
    stereo[i] *= gain;
    stereo[stereo.size() - 1 - i] *= gain;
  }
}

}  // namespace

Samples performTune(const std::filesystem::path& file) {
  Band band(toMidi(file));
  Samples stereo;
  band.play(ringOut, stereo);
  const double seconds = band.tuneSeconds();
  if (seconds <= 0) throw SourceError(file, 1, "the tune has no notes");
  band.play(seconds, stereo);
  foldIntoLoop(stereo, 2 * sampleCount(seconds));
  softenEnds(stereo);
  if (peak(stereo) == 0) throw SourceError(file, 1, "the tune is silent");
  amplify(stereo, std::min(fromDecibels(loudness) / rootMeanSquare(asHeard(stereo, 2)),
                           fromDecibels(ceiling) / peak(stereo)));
  return stereo;
}

}  // namespace tib::bake
