#pragma once

#include <vector>

#include "platform/host/Overlay.h"

namespace tib {

/// The window's root. It shows its own root controller's view, and sheets in place of it.
class NavigationController : public ViewController {
public:
  bool initWithRootViewController(ViewController* root);
  ~NavigationController() override;

  /// The topmost sheet, or else the root.
  ViewController* visibleViewController() const;
  /// There is no bar to draw either way.
  bool isNavigationBarHidden() const { return _navigationBarHidden; }
  void setNavigationBarHidden(bool hidden) { _navigationBarHidden = hidden; }

  /// Shows `sheet` as a modal overlay of the key window. What it covers is told that it has disappeared,
  /// which stops the director; its last frame stays on the screen.
  void presentSheet(Overlay* sheet);
  /// Null means the topmost. Does nothing when the sheet is not shown.
  void dismissSheet(Overlay* sheet = nullptr);

  View* view() const override { return _root->view(); }
  void viewDidLoad() override { _root->viewDidLoad(); }
  void viewDidUnload() override { _root->viewDidUnload(); }
  void viewWillAppear(bool animated) override { visibleViewController()->viewWillAppear(animated); }
  void viewDidAppear(bool animated) override { visibleViewController()->viewDidAppear(animated); }
  void viewWillDisappear(bool animated) override { visibleViewController()->viewWillDisappear(animated); }
  void viewDidDisappear(bool animated) override { visibleViewController()->viewDidDisappear(animated); }
  void didReceiveMemoryWarning() override { _root->didReceiveMemoryWarning(); }

private:
  void handOver(ViewController& from, ViewController& to);

  Ref<ViewController> _root;
  std::vector<Ref<Overlay>> _sheets;
  bool _navigationBarHidden = false;
};

}  // namespace tib
