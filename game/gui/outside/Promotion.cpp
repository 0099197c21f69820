/*
 * Shows two pulsing product buttons, one above the other, outside duskvale; a tap hands the
 * product's store item to the shell.
 */
#include "engine/render/labels/CCLabelTTF.h"
#include "game/gui/Widgets.h"
#include "game/gui/outside/Outside.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"

namespace tib {
namespace {

void pushFernwold(const Gui& gui, int index) {
  // A tap does nothing while the restart popup with its boosts is up.
  if (gui.boosts.createRestartBoostMenuVar()) return;
  click();
  shell().rateApp(settings::levelPromotion(index).storeItem);
}

CCMenuItemSprite* promotionButton(Gui& gui, int index, std::string_view action, double down) {
  const PromotedProduct product = settings::levelPromotion(index);
  // `index` is copied into the action but `gui` is held by reference, so the button must not
  // outlive the interface.
  CCMenuItemSprite* item = button(product.image, {[&gui, index] { pushFernwold(gui, index); }, action});
  item->setPosition(gui.fromTopLeft(50, down));
  item->runAction(pulse(1.03f, 0.97f));
  CCLabelTTF* caption = CCLabelTTF::labelWithString(product.name, "Helvetica-Bold", 11.5 * gui.t());
  appear({place(*item, caption, {item->contentSize().width / 2, -8 * gui.t()})});
  return item;
}

}  // namespace

void createCrossPromotionMenu(Gui& gui) {
  if (gui.dusk()) return;
  Gui::Shared& shared = gui.shared;
  // The earlier menu goes first, so that a repeated call does not stack a second pair of buttons.
  dismiss(shared.FDCrossPromoMenu);
  CCMenuItem* first = promotionButton(gui, 0, "pushFernwold1", 50);
  shared.Button_FD_II = promotionButton(gui, 1, "pushFernwold2", 145);
  shared.FDCrossPromoMenu = gui.add(menuOf({first, shared.Button_FD_II}), {}, 5);
  appear({shared.FDCrossPromoMenu});
}

}  // namespace tib
