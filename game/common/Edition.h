#pragma once

#include <string>
#include <string_view>

namespace tib {

/// Which of the four games is running. Duskvale is edition 3 with a flag.
struct Edition {
  int FD_Version = 1;
  bool duskvaleEnabled = false;

  /// As the launch wrote it into the save store.
  static Edition current();

  bool is(int number) const { return FD_Version == number; }
  bool dusk() const { return duskvaleEnabled; }
  bool isPlainThird() const { return FD_Version == 3 && !duskvaleEnabled; }

  /// Edition 1 poses its hero by rectangles of one picture; the others have named frames.
  bool hasHeroFrames() const { return !is(1); }
  bool hasSlopes() const { return !is(1); }
  bool hasRopes() const { return !is(1); }
  bool hasTournament() const { return is(1); }
  /// Every this many levels end in a fight; 0 where none does.
  int bossInterval() const { return is(1) ? 0 : is(2) ? 8 : dusk() ? 10 : 20; }
  bool isBossLevel(int level) const { return bossInterval() != 0 && level % bossInterval() == 0; }

  /// "Seil" gives "Seila.png" in duskvale and "Seil.png" elsewhere.
  std::string picture(std::string_view base, std::string_view duskSuffix = "a") const;
};

/// Level numbers from here on are the tutorial's: step t is level 800 + t.
inline constexpr int firstTutorialLevel = 800;

/// Its first step shows no ads.
bool isInFirstTutorial();
/// In edition 2 this level is a tower with the wizard at its top.
inline constexpr int wizardLevel = 64;

/// The A/B variant that every launch leaves in the save, so that it is the one the screens see.
inline constexpr int standardVariant = 1;
/// The A/B variant without lives, boosts and shops.
inline constexpr int plainVariant = 3;

}  // namespace tib
