#pragma once

#include "platform/base/Object.h"

namespace tib {

/// A piece of sound work for a thread of its own.
class CDOperation : public Object {
public:
  virtual void main() = 0;

  /// Holds the operation until `main` has returned.
  void startInBackground();
  /// The process also waits, when it ends.
  static void waitUntilAllAreFinished();
};

}  // namespace tib
