#pragma once

namespace tib {

/// The driver connection from which contexts are made, and the window's surface when there is one.
/// The handles are EGL's.
class GLDisplay {
public:
  /// Needs no window system. A blind one checks every call but draws nothing. Raises when there is no driver.
  static GLDisplay surfaceless(bool blind);
  /// The display and surface that the window library has just made current.
  static GLDisplay ofCurrentSurface();

  /// To be called before the driver is loaded.
  static void prepareEnvironment();

  /// Null on failure.
  void* createContext(void* sharedWith) const;
  void destroyContext(void* context) const;
  /// Only the main thread's contexts draw to the window.
  bool makeCurrent(void* context) const;

private:
  void* _display = nullptr;
  void* _config = nullptr;
  void* _surface = nullptr;
};

}  // namespace tib
