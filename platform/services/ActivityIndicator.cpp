/*
 * Shows a ring of ten dots on an overlay of the key window and turns it by redrawing the picture
 * on a run-loop timer. The timer's id doubles as the animating state, so starting twice or
 * stopping twice does nothing. Each tick advances the step and paints the whole ring afresh.
 */
#include "platform/services/ActivityIndicator.h"

#include <cmath>
#include <numbers>

#include "platform/host/Application.h"
#include "platform/host/Device.h"
#include "platform/host/Window.h"
#include "platform/services/sheets/Canvas.h"

namespace tib {
namespace {

constexpr double plainSide = 37;
constexpr int dotCount = 10;
constexpr double secondsPerTurn = 1;

}  // namespace

ActivityIndicator* ActivityIndicator::indicatorAt(Point centre, double scale) {
  return TIB_CREATE(ActivityIndicator, initAt(centre, scale));
}

ActivityIndicator* ActivityIndicator::centredIndicator(double scale) {
  return indicatorAt(Device::current().screenSize.centre(), scale);
}

bool ActivityIndicator::initAt(Point centre, double scale) {
  _overlay = allocate<Overlay>();
  // The overlay and the side must be set before setCenter, which uses both.
  _side = plainSide * scale;
  setCenter(centre);
  return true;
}

// The timer's callback holds a bare pointer to this object, so it must be cancelled before the
// object goes.
ActivityIndicator::~ActivityIndicator() { stopAnimating(); }

void ActivityIndicator::setCenter(Point centre) {
  _centre = centre;
  // An empty rectangle at the centre grows by half a side each way: 37 points square at scale 1.
  _overlay->setFrame(inset({centre, {}}, -_side / 2));
}

void ActivityIndicator::startAnimating() {
  if (isAnimating()) return;
  drawNextStep();
  if (Window* window = Application::shared().keyWindow()) window->addOverlay(_overlay);
  _timer = RunLoop::main().every(secondsPerTurn / dotCount, [this] { drawNextStep(); });
}

void ActivityIndicator::stopAnimating() {
  if (!isAnimating()) return;
  RunLoop::main().cancel(std::exchange(_timer, 0));
  if (Window* window = Application::shared().keyWindow()) window->removeOverlay(_overlay);
}

void ActivityIndicator::drawNextStep() {
  _step = (_step + 1) % dotCount;
  Canvas canvas({1, 1}, _side * Device::current().screenScale);
  for (int dot = 1; dot <= dotCount; ++dot) {
    // Dot 10 leads, largest and opaque; dot 1 trails with an alpha of 88. At step 1 the leader
    // stands 36 degrees clockwise from the top.
    const double angle = 2 * std::numbers::pi * (_step + dot) / dotCount;
    const double weight = static_cast<double>(dot) / dotCount;
    canvas.disc(Point(0.5, 0.5) + Point(std::sin(angle), -std::cos(angle)) * 0.38, 0.05 + 0.05 * weight,
                {255, 255, 255, static_cast<uint8_t>(70 + 185 * weight)});
  }
  _overlay->setPicture(canvas.take());
}

}  // namespace tib
