#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/ViewController.h"
#include "platform/media/Image.h"

namespace tib {

/// A picture that the host draws over the game and that takes touches before it: a sheet, an alert or a
/// banner. Show one through `Window::addOverlay`, or `NavigationController::presentSheet` if the game is to
/// stand still behind it.
class Overlay : public ViewController {
public:
  /// Something that the player can press, in the overlay's own points.
  struct Answer {
    std::string name;
    Rect frame;
  };

  /// In view points, from the top left of the screen. The picture is stretched over it.
  Rect frame() const { return _frame; }
  void setFrame(Rect frame);
  const Image& picture() const { return _picture; }
  void setPicture(Image picture);
  /// Differs for every picture that was ever set.
  uint64_t pictureId() const { return _pictureId; }
  /// A hidden overlay takes no touches either.
  bool isHidden() const { return _hidden; }
  void setHidden(bool hidden);
  /// A modal overlay takes the touches outside its frame too.
  bool isModal() const { return _modal; }
  void setModal(bool modal) { _modal = modal; }

  /// Lets scripts find the buttons.
  virtual std::vector<Answer> answers() const { return {}; }

  /// Each finger that lands on the overlay stays with it. `location` is measured from the frame's top left.
  virtual void touched(TouchPhase, Point /*location*/) {}

private:
  Rect _frame;
  Image _picture;
  uint64_t _pictureId = 0;
  bool _hidden = false;
  bool _modal = false;
};

}  // namespace tib
