/*
 * Lays out, paints and runs a modal card with a row of buttons. present() stores the content,
 * fixes the scale, paints the card into a picture and shows it with a backdrop; after that,
 * touches and the timer lead to repaint(), which draws the whole card anew. Layout is reckoned in
 * units, and _pointsPerUnit converts between these and points for the frame, the script answers
 * and the touches. Painting and hit testing share buttonBox(), so the two cannot drift apart.
 */
#include "platform/services/sheets/Sheet.h"

#include <algorithm>

#include "platform/host/Application.h"
#include "platform/host/Device.h"
#include "platform/host/NavigationController.h"
#include "platform/host/Window.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

constexpr double frameWidth = 7;
constexpr double margin = 15;
constexpr double titleHeight = 36;
constexpr double buttonHeight = 32;
constexpr double widestButton = 112;
constexpr double gap = 9;

// Null without a key window, and also when the window's root is another kind of controller.
NavigationController* presenter() {
  const Window* window = Application::shared().keyWindow();
  return window ? dynamic_cast<NavigationController*>(window->rootViewController()) : nullptr;
}

Ref<Overlay> makeBackdrop() {
  Canvas canvas({1, 1}, 1);
  canvas.fill({-1, -1, 3, 3}, 0, {0x1c, 0x10, 0x0a, 150});
  const Ref<Overlay> backdrop = allocate<Overlay>();
  backdrop->setPicture(canvas.take());
  backdrop->setFrame(Device::current().screenBounds());
  backdrop->setModal(true);
  return backdrop;
}

}  // namespace

Sheet::Button Sheet::button(std::string name, TextColor color, std::function<void()> action) {
  // The name is read here, before the next line moves it away. A button "Ok" looks up "sheetOk".
  std::string label = localizedString("sheet" + name);
  return {std::move(name), std::move(label), color, std::move(action)};
}

Sheet::Content Sheet::message(std::string title, std::string text, std::string remark,
                              std::vector<Button> buttons) {
  constexpr double textHeight = 72;
  const double remarkHeight = remark.empty() ? 0 : 30;
  // Painting happens later and may happen often, so the lambda keeps its own copies of the texts.
  // The body is 72 units high without a remark and 102 with one.
  const auto paintBody = [=](Canvas& canvas, Rect body) {
    canvas.text(text, {body.origin, {body.size.width, textHeight}}, 16);
    canvas.text(remark, {body.minX(), body.minY() + textHeight, body.size.width, remarkHeight}, 11,
                paint::faintInk);
  };
  return {std::move(title), {290, textHeight + remarkHeight}, paintBody, std::move(buttons)};
}

Sheet* Sheet::present(Content content) {
  NavigationController* controller = presenter();
  if (!controller) return nullptr;
  const Device& device = Device::current();
  const Ref<Sheet> sheet = allocate<Sheet>();
  sheet->_content = std::move(content);
  // A phone 400 points high gets 400 / 320 = 1.25 points per unit. Content and scale must both be
  // set before the card is measured and painted.
  sheet->_pointsPerUnit = device.isTablet() ? 1.75 : device.screenSize.height / 320;
  const Size size = sheet->cardSize() * sheet->_pointsPerUnit;
  const Point corner = device.screenSize.centre() - size.centre();
  sheet->setFrame({{std::floor(corner.x), std::floor(corner.y)}, size});
  sheet->repaint();
  sheet->_backdrop = makeBackdrop();
  Application::shared().keyWindow()->addOverlay(sheet->_backdrop);
  controller->presentSheet(sheet);
  return sheet;
}

// The timer's callback holds a bare `this`, so it must not outlive the sheet.
Sheet::~Sheet() { RunLoop::main().cancel(_timer); }

void Sheet::animate(double seconds, std::function<void(Sheet&)> step) {
  _timer = RunLoop::main().every(seconds, [this, step = std::move(step)] {
    // A tick that comes while the application is inactive is dropped, not made up for later.
    if (Application::shared().state() != ApplicationState::active) return;
    // `step` may close the sheet. This reference keeps the object alive for the check of _timer
    // below, which close() has then set to 0.
    const Ref<Sheet> hold = this;
    step(*this);
    if (_timer != 0) repaint();
  });
}

void Sheet::close() {
  RunLoop::main().cancel(std::exchange(_timer, 0));
  if (NavigationController* controller = presenter()) {
    Application::shared().keyWindow()->removeOverlay(_backdrop);
    controller->dismissSheet(this);
  }
}

std::vector<Overlay::Answer> Sheet::answers() const {
  std::vector<Answer> result;
  for (size_t i = 0; i < _content.buttons.size(); ++i) {
    result.push_back({_content.buttons[i].name, buttonBox(i) * _pointsPerUnit});
  }
  return result;
}

void Sheet::touched(TouchPhase phase, Point location) {
  const std::optional<size_t> under = buttonAt(location);
  if (phase == TouchPhase::began) return setPressed(under);
  // A press starts only with a touch that begins on a button. Once the finger slides off, the
  // press is gone, and sliding back does not restore it.
  if (!_pressed) return;
  if (under != _pressed || phase == TouchPhase::cancelled) return setPressed(std::nullopt);
  if (phase != TouchPhase::ended) return;

  // Copied first, because closing may release the last reference to the sheet. No member is used
  // after close().
  const std::function<void()> action = _content.buttons[*_pressed].action;
  close();
  if (action) action();
}

Size Sheet::cardSize() const {
  // A message without a remark measures 290 + 30 = 320 by 36 + 72 + 18 + 32 + 15 = 173 units.
  return {_content.bodySize.width + 2 * margin,
          titleHeight + _content.bodySize.height + 2 * gap + buttonHeight + margin};
}

Rect Sheet::buttonBox(size_t index) const {
  const auto count = static_cast<double>(_content.buttons.size());
  // Buttons are 112 units wide until the row would outgrow the body. In a body of 290, two have a
  // pitch of 121 and start at 43.5; three share 299 / 3, about 99.7, and fill the row from 15 to
  // 305.
  const double pitch = std::min(widestButton + gap, (_content.bodySize.width + gap) / count);
  const double left = (cardSize().width - (pitch * count - gap)) / 2;
  return {left + pitch * static_cast<double>(index), cardSize().height - margin - buttonHeight, pitch - gap,
          buttonHeight};
}

std::optional<size_t> Sheet::buttonAt(Point location) const {
  for (size_t i = 0; i < _content.buttons.size(); ++i) {
    // Half a gap is added around the box, so that the touch areas of neighbours meet.
    if (inset(buttonBox(i), -gap / 2).contains(location / _pointsPerUnit)) return i;
  }
  return std::nullopt;
}

void Sheet::setPressed(std::optional<size_t> index) {
  if (std::exchange(_pressed, index) != index) repaint();
}

void Sheet::repaint() {
  const Size size = cardSize();
  // The canvas is addressed in units but scaled to the screen's pixels, so the picture needs no
  // enlarging afterwards.
  Canvas canvas(size, _pointsPerUnit * Device::current().screenScale);
  canvas.solid({{}, size}, 16, paint::wood);
  const Rect page(frameWidth, titleHeight, size.width - 2 * frameWidth,
                  size.height - titleHeight - frameWidth - 1);
  canvas.fill(page, 10, paint::ink);
  canvas.fill(inset(page, 1.3), 9, paint::parchment);
  canvas.heading(_content.title, {margin, 3, size.width - 2 * margin, titleHeight - 5}, 20);
  _content.paintBody(canvas, {{margin, titleHeight + gap}, _content.bodySize});

  for (size_t i = 0; i < _content.buttons.size(); ++i) {
    const Button& button = _content.buttons[i];
    const Rect box = buttonBox(i);
    canvas.solid(box, 12, _pressed == i ? paint::shade(button.color) : button.color);
    canvas.heading(button.label, {box.minX() + 4, box.minY() + 2, box.size.width - 8, box.size.height - 8},
                   16);
  }
  setPicture(canvas.take());
}

}  // namespace tib
