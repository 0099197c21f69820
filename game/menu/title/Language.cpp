/*
 * Holds the table of menu languages and turns the saved code into the frames and texts of one of
 * them. References given out by `current` and `next` point into that constant table, so they stay
 * valid after the save changes.
 */
#include "game/menu/title/Language.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/render/sprites/CCSprite.h"
#include "game/common/Keys.h"
#include "game/menu/title/MenuMotion.h"

namespace tib {
namespace {

/// In the order in which the language button offers them.
constexpr std::array<MenuLanguage, 3> languages = {{
    {"ENG", "English", "FlagButtonEnglish.caf", "No Wi-Fi!",
     "You need to be connected to the internet via Wifi in order to play with others!"},
    {"GER", "German", "FlagButtonDeutsch.caf", "Kein Wi-Fi!",
     "Du musst via Wi-Fi mit dem Internet verbunden sein, um mit anderen spielen zu können!"},
    {"FRA", "French", "FlagButtonFrancais.caf", "Pas de Wi-Fi!",
     "Vous devez être connecté à Internet via Wi-Fi pour jouer avec d’autres personnes!"},
}};

}  // namespace

const MenuLanguage& MenuLanguage::current() {
  // A saved code that matches no entry falls through to the last one, so the order of the table
  // decides the fallback.
  const auto found = std::ranges::find(languages, key::language.asText(), &MenuLanguage::code);
  return found != languages.end() ? *found : languages.back();
}

const MenuLanguage& MenuLanguage::next() const {
  // Works by address, so it must be called on an entry of the table, not on a copy: for a copy the
  // test for the last entry fails and the step leads outside the array. After "FRA" comes "ENG"
  // again.
  return this == &languages.back() ? languages.front() : *std::next(this);
}

std::string MenuLanguage::frame(std::string_view base) const {
  return fmt::format("{}_{}.png", base, suffix);
}

CCSprite* localizedSprite(std::string_view base) { return frameSprite(MenuLanguage::current().frame(base)); }

CCSprite* addPlayLabel(CCNode& button) {
  const Point centre = button.boundingBox2().size.centre();
  CCSprite* label = place(button, localizedSprite("Play"), menu::design(centre.x, centre.y - 1));
  label->setScale(1.15f);
  return label;
}

}  // namespace tib
