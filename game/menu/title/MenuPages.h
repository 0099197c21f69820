#pragma once

#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "game/menu/title/CreditsRoll.h"

// The nodes of the menu's pages. A page whose menu is null has not been built.

namespace tib {

struct TitlePage {
  Ref<CCSprite> UntenLeiste;  ///< "Bottom bar". This and the caption exist only where the title waited.
  Ref<CCSprite> tapToStart;
  Ref<CCSprite> ShopDeko_1;  ///< The sign from which `Button_Cross` hangs.
  Ref<CCMenuItemSprite> Button_Cross;
  Ref<CCMenu> CrossMenu;
  Ref<CCMenu> Mainmenu;
  Ref<CCMenuItemSprite> Button_Play;
  Ref<CCMenuItemSprite> Button_Option;
  Ref<CCMenuItemSprite> Button_GameCenter;
  Ref<CCMenuItemSprite> Button_Facebook;
  Ref<CCMenuItemSprite> Button_Twitter;
  Ref<CCMenuItemSprite> Button_CrossPromo;  ///< Rests below the window.
  Ref<CCSprite> Play_language;
  Ref<CCSprite> followUs;

  /// Slides the middle buttons away and lets the sign flicker, as another page comes in.
  void makeWay() const;
  /// The reverse. Each of the three waits so many seconds.
  void comeBack(double play, double crossPromo, double sign) const;
  void blinkFollowUs() const;
};

struct GameCenterPage {
  Ref<CCMenu> GCMenu;
  Ref<CCMenuItemSprite> Button_Leader;
  Ref<CCMenuItemSprite> Button_Achie;
  Ref<CCMenuItemSprite> Button_Multi;
  Ref<CCMenuItemSprite> Button_Back2;
};

struct OptionsPage {
  Ref<CCMenu> OptionMenu;
  Ref<CCMenuItemSprite> Button_Sound;
  Ref<CCMenuItemSprite> Button_Music;
  Ref<CCMenuItemSprite> Button_Language;
  Ref<CCMenuItemSprite> Button_About;
  Ref<CCMenuItemSprite> Button_Privacy;
  Ref<CCMenuItemSprite> Button_Back4;
  Ref<CCSprite> Sprite_Language_1;  ///< The flag.
  Ref<CCSprite> Sprite_Language_2;  ///< The word.
  Ref<CCSprite> Sprite_About;

  /// Both move all buttons but the privacy one. The first row waits so many seconds.
  void slideIn(double wait) const;
  void slideOut() const;
};

struct AboutPage {
  Ref<CCMenu> AboutMenu;
  Ref<CCMenuItemSprite> Button_Back3;
  Ref<CCSprite> Head_about;
  Ref<CCLayerColor> IntroSprite_1;  ///< The top band.
  Ref<CCLayerColor> IntroSprite_2;  ///< The bottom band.
  Ref<CCLayerColor> IntroSprite_3;  ///< Dims the menu.
  Ref<CreditsRoll> AboutLayer;
};

}  // namespace tib
