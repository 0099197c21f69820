#pragma once

#include "platform/base/RunLoop.h"
#include "platform/host/Overlay.h"

namespace tib {

/// A white spinner over the game. It shows only while it is animating, and goes when its owner lets go.
class ActivityIndicator : public Object {
public:
  /// `centre` is in view points, from the top left.
  static ActivityIndicator* indicatorAt(Point centre, double scale = 1);
  /// In the middle of the screen.
  static ActivityIndicator* centredIndicator(double scale = 1);
  bool initAt(Point centre, double scale);
  ~ActivityIndicator() override;

  Point center() const { return _centre; }
  void setCenter(Point centre);

  bool isAnimating() const { return _timer != 0; }
  void startAnimating();
  void stopAnimating();

private:
  void drawNextStep();

  Ref<Overlay> _overlay;
  Point _centre;
  double _side = 0;
  int _step = 0;
  RunLoop::TimerId _timer = 0;
};

}  // namespace tib
