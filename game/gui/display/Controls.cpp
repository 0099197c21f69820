/*
 * Builds the four touch buttons and shows presses and settings on them. Each button is registered
 * with addSliding, so it leaves and returns with the rest of the display, and carries a hidden
 * overlay as its child that the press handlers switch on and off. buildControls has to run first,
 * because the other functions use the sprites it stores.
 */
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"

namespace tib {
namespace {

constexpr uint8_t faintOpacity = 45;
/// White on white would vanish: over pale ground the controls are drawn in the shade of a cloud's shadow.
constexpr ccColor3B overPaleGround{120, 135, 175};

/// Answers the overlay that shows a press.
CCSprite* addControl(Gui& gui, Gui::Sprite& control, std::string_view name, Point home, Point out) {
  // Writing through the reference fills the button's slot in gui.controls, which showControls,
  // shadeControls and showPineCones read later.
  control = frameSprite(fmt::format("Button_{}.png", name));
  addSliding(gui, control, home, out);
  CCSprite* overlay = place(*control, frameSprite("Button_Overlay.png"), control->contentSize().centre());
  overlay->setVisible(false);
  return overlay;
}

void steer(Gui& gui, CCSprite& overlay, bool pressed) {
  overlay.setVisible(pressed);
  // Outside dusk a steering press also closes the quick boost chooser; jumping and shooting leave
  // it alone.
  if (pressed && !gui.dusk()) dismiss(gui.boosts.BoostMenuQuickChoose);
}

}  // namespace

void buildControls(Gui& gui) {
  Gui::Controls& controls = gui.controls;
  const bool tablet = gui.layout.isTablet;
  const Point left(1.5 * gui.o(), gui.layout.iPhoneXOffsetHome / 2);
  const Point right(gui.W() - gui.o(), left.y);
  const Point down = gui.scaled(0, -110);
  controls.Button_Left_Overlay =
      addControl(gui, controls.left, "Left", left + gui.scaled(tablet ? 44 : 52, 36), down);
  controls.Button_Right_Overlay =
      addControl(gui, controls.right, "Right", left + gui.scaled(tablet ? 121 : 138, 36), down);
  controls.Button_Jump_Overlay = addControl(gui, controls.jump, "Jump", right + gui.scaled(-52, 36), down);
  // This button leaves sideways, 140 to the right, while the other three drop by 110.
  controls.Button_Shoot_Overlay =
      addControl(gui, controls.shoot, "Shoot", right + gui.scaled(-38, 130), gui.scaled(140, 0));
  showControls(gui);
}

void shadeControls(const Gui& gui) {
  // On other ground the colours stay as they are; a shade set earlier is not taken back here.
  if (!gui.level().hasPaleGround()) return;
  const Gui::Controls& controls = gui.controls;
  // The shoot button stands against the sky.
  for (CCSprite* control : {controls.left, controls.right, controls.jump}) control->setColor(overPaleGround);
}

void showControls(const Gui& gui) {
  const Gui::Controls& controls = gui.controls;
  // The setting that raises the progress bar also governs the buttons: 255 when it is on, 45 when
  // it is off. pushProgressEnabled calls this again after flipping it.
  setOpacity({controls.left, controls.right, controls.jump, controls.shoot},
             key::progressBar.asBool() ? 255 : faintOpacity);
}

void gameGUI::leftButton(bool pressed) { steer(*_gui, *Button_Left_Overlay(), pressed); }

void gameGUI::rightButton(bool pressed) { steer(*_gui, *Button_Right_Overlay(), pressed); }

void gameGUI::jumpButton(bool pressed) { _gui->controls.Button_Jump_Overlay->setVisible(pressed); }

void gameGUI::shootButton(bool pressed) { _gui->controls.Button_Shoot_Overlay->setVisible(pressed); }

}  // namespace tib
