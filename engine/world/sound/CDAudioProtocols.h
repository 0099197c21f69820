#pragma once

// What all the sound classes share.

#include <cstdint>
#include <string_view>

namespace tib {

/// The OpenAL source on which an effect plays, or one of the two answers below.
using EffectId = uint32_t;
/// The file did not load, or the engine refused.
constexpr EffectId kCDSoundNotPlayed = 0x0FEEDBAB;
/// The sound is loaded, but no source could be taken or started.
constexpr EffectId kCDNoSourceAvailable = 0x0FEEDFAC;

/// A play failed while no OpenAL context was current.
constexpr std::string_view kCDN_BadAlContext = "kCDN_BadAlContext";
constexpr std::string_view kCDN_AudioManagerInitialised = "kCDN_AudioManagerInitialised";
/// Posted on the loader's thread.
constexpr std::string_view kCDN_AsynchLoadComplete = "kCDN_AsynchLoadComplete";

/// Something that can be muted (it plays on unheard) or disabled (it stops). Setting the value already
/// held does nothing.
class CDAudioInterruptProtocol {
public:
  bool mute() const { return _mute; }
  void setMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    muteChanged();
  }

  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    enabledChanged();
  }

protected:
  ~CDAudioInterruptProtocol() = default;

  virtual void muteChanged() = 0;
  virtual void enabledChanged() = 0;

  bool _mute = false;
  bool _enabled = true;
};

/// Each operation answers whether it worked.
class CDAudioTransportProtocol {
public:
  virtual bool play() = 0;
  virtual bool pause() = 0;
  virtual bool stop() = 0;
  virtual bool rewind() = 0;

protected:
  ~CDAudioTransportProtocol() = default;
};

}  // namespace tib
