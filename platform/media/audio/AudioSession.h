#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tib {

/// How this program's sound gets on with that of others. A desktop mixes them all, so the session only
/// keeps what it is told; its surroundings are set from outside.
class AudioSession {
public:
  enum class Category { ambient, soloAmbient, playback, playAndRecord };

  /// The notification's info is a map of these two keys.
  static constexpr std::string_view interruptionNotification = "AudioSessionInterruption";
  static constexpr const char* interruptionTypeKey = "type";
  static constexpr const char* interruptionOptionsKey = "options";
  static constexpr uint64_t interruptionEnded = 0;
  static constexpr uint64_t interruptionBegan = 1;
  static constexpr uint64_t shouldResume = 1;

  struct Surroundings {
    bool otherAudioPlaying = false;
    std::string route = "Speaker";  ///< Empty while the device is muted.
    int activationsToRefuse = 0;
    std::function<void(double seconds)> sleep;  ///< Stands in for the real sleep when set.
  };

  static AudioSession& shared();

  Category category() const { return _category; }
  bool setCategory(Category category);
  bool isActive() const { return _active; }
  /// Answers whether it worked.
  bool setActive(bool active);

  /// Blocks the calling thread.
  void sleep(double seconds) const;
  void postInterruption(uint64_t type, uint64_t options = 0) const;

  Surroundings surroundings;

private:
  Category _category = Category::soloAmbient;
  bool _active = false;
};

}  // namespace tib
