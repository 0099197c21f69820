#pragma once

#include "engine/core/director/CCDirector.h"

namespace tib {

struct PixelBox;

/// The director on a touch device: it draws the frame, builds the projections and owns the touch dispatcher.
class CCDirectorIOS : public CCDirector {
public:
  static CCDirectorIOS* sharedDirector() { return static_cast<CCDirectorIOS*>(CCDirector::sharedDirector()); }
  bool init() override;

  CCTouchDispatcher* touchDispatcher() const override;
  void setTouchDispatcher(CCTouchDispatcher* dispatcher) override;

  /// Draws the first frame at once. The timer starts when the view appears.
  void runWithScene(CCScene* scene) override;
  void drawScene() override;
  void end() override;

  void setView(View* view) override;
  void reshapeProjection(Size ignored) override;
  void setProjection(CCDirectorProjection projection) override;
  void setViewport() override;
  Point convertToGL(Point point) const override;
  Point convertToUI(Point point) const override;

  float contentScaleFactor() const { return ccContentScaleFactor; }
  void setContentScaleFactor(float factor);
  /// Switches to factor 2 wherever the screen allows it, whatever the argument.
  bool enableRetinaDisplay(bool ignored);

  Bytes getFPSImageData() const override;

  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void didReceiveMemoryWarning() override;
  bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const override;
  unsigned preferredScreenEdgesDeferringSystemGestures() const override { return screenEdgesAll; }

private:
  void visitEverything();
  /// Draws the frame again within `box`, over the last picture.
  void drawInside(const PixelBox& box);
  /// Digests what decides every pixel besides the draws.
  uint64_t frameSettings() const;
  void updateContentScaleFactor();
  void build2DProjection();
  void build3DProjection();

  bool _isContentScaleSupported = false;
  Ref<CCTouchDispatcher> _touchDispatcher;
};

}  // namespace tib
