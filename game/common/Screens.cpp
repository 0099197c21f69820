/*
 * Picks the screen to talk to from the live instances and the saved `inGame` flag.
 */
#include "game/common/Screens.h"

#include "game/common/Keys.h"

namespace tib {

HubScreen* liveHub() {
  if (LobbyScreen* lobby = LobbyScreen::sharedInstance()) return lobby;
  return MapScreen::sharedInstance();
}

HubScreen* hubOutsideLevel() { return key::inGame.asBool() ? nullptr : liveHub(); }

PopupHost* liveHost() {
  // Null when no level interface is live; the hub does not stand in.
  if (key::inGame.asBool()) return LevelScreen::sharedInstance();
  return liveHub();
}

}  // namespace tib
