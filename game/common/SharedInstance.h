#pragma once

namespace tib {

/// The class pointer of a screen or popup: it names the newest `T` that has announced itself, and
/// never outlives it. Two of a kind coexist during a fade, so the older one must not clear it.
template <class T>
class SharedInstance {
public:
  static T* sharedInstance() { return static_cast<T*>(_instance); }
  static void setSharedHelperToNil() { _instance = nullptr; }

protected:
  ~SharedInstance() { resignSharedInstance(); }

  void becomeSharedInstance() { _instance = this; }
  void resignSharedInstance() {
    if (_instance == this) _instance = nullptr;
  }

private:
  static inline SharedInstance* _instance = nullptr;
};

}  // namespace tib
