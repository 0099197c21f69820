#pragma once

#include "platform/host/View.h"

namespace tib {

class NavigationController;

enum class InterfaceOrientation { portrait = 1, portraitUpsideDown, landscapeRight, landscapeLeft };

constexpr unsigned orientationMask(InterfaceOrientation orientation) {
  return 1u << static_cast<int>(orientation);
}

inline constexpr unsigned orientationMaskLandscape = 24;
inline constexpr unsigned orientationMaskAll = 30;
inline constexpr unsigned screenEdgeTop = 1;
inline constexpr unsigned screenEdgesAll = 15;

/// Stands behind something on the screen, and is told when that comes and goes.
class ViewController : public Object {
public:
  virtual View* view() const { return _view; }
  virtual void setView(View* view) { _view = view; }
  /// The one whose root this is, or null.
  NavigationController* navigationController() const { return _navigationController; }

  virtual void viewDidLoad() {}
  virtual void viewDidUnload() {}
  virtual void viewWillAppear(bool /*animated*/) {}
  virtual void viewDidAppear(bool /*animated*/) {}
  virtual void viewWillDisappear(bool /*animated*/) {}
  virtual void viewDidDisappear(bool /*animated*/) {}
  virtual void didReceiveMemoryWarning() {}

  // The emulated screen never turns and has no bars or system gestures, so the host does not ask these.

  virtual bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation) const { return true; }
  virtual unsigned supportedInterfaceOrientations() const { return orientationMaskAll; }
  virtual unsigned preferredScreenEdgesDeferringSystemGestures() const { return 0; }
  unsigned edgesForExtendedLayout() const { return _edgesForExtendedLayout; }
  void setEdgesForExtendedLayout(unsigned edges) { _edgesForExtendedLayout = edges; }

private:
  friend class NavigationController;

  Ref<View> _view;
  NavigationController* _navigationController = nullptr;
  unsigned _edgesForExtendedLayout = screenEdgesAll;
};

}  // namespace tib
