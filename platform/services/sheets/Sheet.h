#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/RunLoop.h"
#include "platform/host/Overlay.h"
#include "platform/services/sheets/Canvas.h"

namespace tib {

/// A card in a wooden frame, with a title and a row of buttons. The game stands still behind it.
class Sheet : public Overlay {
public:
  struct Button {
    std::string name;  ///< For scripts, in every language.
    std::string label;
    TextColor color = paint::green;
    /// Runs after the sheet has closed.
    std::function<void()> action{};
  };

  /// Lengths are units, of which a phone's screen is 320 high and at least 480 wide.
  struct Content {
    std::string title;
    Size bodySize;
    std::function<void(Canvas&, Rect body)> paintBody;
    std::vector<Button> buttons;
  };

  /// A button whose label is the text "sheet" + `name` of the string table.
  static Button button(std::string name, TextColor color, std::function<void()> action = {});
  /// A text, and below it a remark in smaller letters.
  static Content message(std::string title, std::string text, std::string remark,
                         std::vector<Button> buttons);
  /// Null when there is no window to show it in.
  static Sheet* present(Content content);
  ~Sheet() override;

  /// Calls `step` and paints anew at that interval, for as long as the sheet is open and the player is there.
  void animate(double seconds, std::function<void(Sheet&)> step);
  void repaint();
  void close();

  std::vector<Answer> answers() const override;
  void touched(TouchPhase phase, Point location) override;

private:
  Size cardSize() const;
  Rect buttonBox(size_t index) const;
  std::optional<size_t> buttonAt(Point location) const;
  void setPressed(std::optional<size_t> index);

  Content _content;
  Ref<Overlay> _backdrop;
  double _pointsPerUnit = 1;
  std::optional<size_t> _pressed;
  RunLoop::TimerId _timer = 0;
};

}  // namespace tib
