/*
 * Switches the search for game controllers on and off with one toggle, and shows a spinner while
 * it runs.
 */
#include "game/gui/Widgets.h"
#include "game/gui/outside/Outside.h"
#include "platform/services/ControllerDiscovery.h"

namespace tib {

void pushSearchController(Gui& gui) {
  Gui::PausePanel& pause = gui.pause;
  pause.SearchingForController = !pause.SearchingForController;
  if (!pause.SearchingForController) {
    pause.searchSpinner = nullptr;
    ControllerDiscovery::shared().stop();
    return;
  }
  pause.searchSpinner = ActivityIndicator::indicatorAt({gui.W() / 2, 32 * gui.t()});
  pause.searchSpinner->startAnimating();
  // The callback holds the layer by `Ref`, as it can come after the level was left. `hasLeft` is
  // then set, and the picture stays as it is.
  ControllerDiscovery::shared().start([layer = Ref(&gui.layer)] {
    Gui& gui = layer->state();
    if (gui.course.hasLeft) return;
    setPicture(*gui.shared.Button_Controller, "buttonControllerEnabled.png");
    // The end of a stopped search can arrive after the next has begun.
    if (!ControllerDiscovery::shared().isSearching()) gui.pause.searchSpinner = nullptr;
  });
}

}  // namespace tib
