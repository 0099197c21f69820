/*
 * Keeps two save keys for each costume, one for owning it and one for wearing it, and finds the
 * worn costume by asking the wearing keys in the caller's order.
 */
#include "game/common/Costumes.h"

namespace tib {
namespace {

struct CostumeKeys {
  SaveKey owned;
  SaveKey worn;
};

constexpr CostumeKeys costumeKeys[] = {
    {{"IAPOriginalTib"}, {"IAPOriginalTibEnabled"}}, {{"IAPKidTib"}, {"IAPKidTibEnabled"}},
    {{"IAPGirlTib"}, {"IAPGirlTibEnabled"}},         {{"IAPSuperTib"}, {"IAPSuperTibEnabled"}},
    {{"IAPRoboterTib"}, {"IAPRoboterTibEnabled"}},   {{"IAPAngelTib"}, {"IAPAngelTibEnabled"}},
    {{"IAPZombieTib"}, {"IAPZombieTibEnabled"}},     {{"IAPPiratTib"}, {"IAPPiratTibEnabled"}},
};

// The enum counts from 1 and the table from 0, so `kid`, which is 2, reads row 1. The rows must
// stay in the enum's order.
const CostumeKeys& keysOf(Costume costume) { return costumeKeys[static_cast<int>(costume) - 1]; }

}  // namespace

SaveKey ownedKey(Costume costume) { return keysOf(costume).owned; }

SaveKey wornKey(Costume costume) { return keysOf(costume).worn; }

std::optional<Costume> wornCostume(std::span<const Costume> order) {
  for (const Costume costume : order) {
    if (wornKey(costume).asBool()) return costume;
  }
  return std::nullopt;
}

}  // namespace tib
