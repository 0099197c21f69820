#include "game/common/save/Slots.h"

#include "game/common/save/ProgressKeys.h"

namespace tib {
namespace {

// A macro, because only the preprocessor can join literals into names that live for ever.
// clang-format off
#define SLOT(prefix) Slot{                                                                             \
    {prefix "tempLifes"}, {prefix "tempPoints"}, {prefix "tempCoins"}, {prefix "tempLevel"},           \
    {prefix "tempCheck"}, {prefix "tempState"}, {prefix "tempZapfen"}, {prefix "tempAllGold"},         \
    {prefix "tempAllKey"}, {{{prefix "tempTopf1"}, {prefix "tempTopf2"}, {prefix "tempTopf3"}}},       \
    {prefix "tempTutorial"}, {prefix "endStory"}, {prefix "WorldState"}, {prefix "LevelState"},        \
    {prefix "collectedKeys"}, {prefix "Goldtoepfe"}}
// clang-format on

constexpr Slot slots[] = {SLOT("1"), SLOT("2"), SLOT("3"), SLOT("M")};

}  // namespace

const Slot& slot(int number) { return slots[(number >= 1 && number <= 3 ? number : multiplayerSlot) - 1]; }

const Slot& currentSlot() { return slot(key::currentSlot.asInt()); }

}  // namespace tib
