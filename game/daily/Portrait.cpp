/*
 * Shows the hero as a button whose picture follows the worn costume, and makes him blink by
 * counting frames. The picture's name is built from stingChar, so addPortrait and dressPortrait
 * read the worn letter before they ask for a picture. stepPortrait swaps the image on the button
 * that addPortrait made.
 */
#include "game/daily/Portrait.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/hub/Portraits.h"

namespace tib::lobby {
namespace {

// Frames.
constexpr int eyesShut = 300;
constexpr int eyesOpen = 314;

std::string picture(const Portrait& portrait, bool blinks = false) {
  return fmt::format("Char_{}_Daily{}.png", portrait.stingChar, blinks ? "_2" : "");
}

void showFace(const Portrait& portrait, bool blinks) {
  portrait.Char_A_Daily->setNormalImage(fileSprite(picture(portrait, blinks)));
}

}  // namespace

void addPortrait(Lobby& lobby) {
  CCSprite* shadow = hub::addPicture(lobby, "CharShadow.png", lobby.onStage({111, -65}, {90, -64}), 1, 1);
  shadow->setOpacity(125);
  shadow->runAction(forever(sequence(scaleTo(1, 1), scaleTo(1, 1.04f))));

  lobby.portrait.stingChar = hub::wornLetter();
  CCMenuItemSprite* hero =
      hub::addButton(lobby, picture(lobby.portrait), {&lobby, SELECTOR(Lobby, pushRedChar)},
                     lobby.onStage({115, -14}, {94, -13}), 1);
  hero->setScale(1.25f);
  hero->setIsNormalDarkMenu(true);
  // Each round ends at the scale set above, so the repeat shows no jump. One round takes 1.9
  // seconds.
  hero->runAction(forever(sequence(scaleTo(0.2, 1.265f), scaleTo(0.2, 1.25f), delay(1.5))));
  lobby.portrait.Char_A_Daily = hero;
}

void dressPortrait(Lobby& lobby) {
  lobby.portrait.stingChar = hub::wornLetter();
  showFace(lobby.portrait, false);
}

void stepPortrait(Lobby& lobby) {
  Portrait& portrait = lobby.portrait;
  const int frame = ++portrait.Char_A_Daily_Var;
  // The eyes shut at frame 300 and open at 314, where the count starts over: 14 frames shut in
  // each 314.
  if (frame == eyesShut || frame == eyesOpen) showFace(portrait, frame == eyesShut);
  if (frame == eyesOpen) portrait.Char_A_Daily_Var = 0;
}

}  // namespace tib::lobby
