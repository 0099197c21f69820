#include "game/hub/Portraits.h"

#include <algorithm>

namespace tib::hub {
namespace {

struct Portrait {
  Costume costume;
  char letter;
  std::string_view status;
};

/// In the order in which the worn one is looked for.
constexpr Portrait portraits[] = {
    {Costume::original, 'A', "Cow_Idle2_01_Map.png"}, {Costume::girl, 'C', "Arm_Idle2_01_Map.png"},
    {Costume::super, 'B', "Frau_Idle2_01_Map.png"},   {Costume::kid, 'D', "Chin_Idle2_01_Map.png"},
    {Costume::robot, 'E', "Mili_Idle2_01_Map.png"},   {Costume::angel, 'F', "Tib_Idle2_01_Map.png"},
    {Costume::zombie, 'G', "Opa_Idle2_01_Map.png"},   {Costume::pirate, 'H', "Schwarz_Idle2_01_Map.png"},
};

bool isWorn(const Portrait& portrait) { return wornKey(portrait.costume).asBool(); }

}  // namespace

char costumeLetter(Costume costume) {
  return std::ranges::find(portraits, costume, &Portrait::costume)->letter;
}

char wornLetter() {
  const Portrait* worn = std::ranges::find_if(portraits, isWorn);
  return worn != std::end(portraits) ? worn->letter : costumeLetter(Costume::original);
}

std::string_view statusPicture() {
  // The last one stands in when none is worn.
  return std::find_if(std::begin(portraits), std::end(portraits) - 1, isWorn)->status;
}

}  // namespace tib::hub
