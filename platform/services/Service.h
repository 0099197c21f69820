#pragma once

#include <functional>
#include <memory>

#include "platform/base/Lifetime.h"

namespace tib {

/// What the stand-ins for outside services share: they answer on a later turn, and never once they are gone.
class ServiceBase {
public:
  virtual ~ServiceBase() = default;

  /// Drops every service and whatever it still had to say, as the end of the process would.
  static void resetAll();

protected:
  static void keep(std::unique_ptr<ServiceBase> service);
  void later(std::function<void()> task) const;

private:
  Lifetime _lifetime;
};

/// A service of which there is one, made on first use. Main thread only.
template <class T>
class Service : public ServiceBase {
public:
  static T& shared() {
    if (!_instance) {
      auto service = std::make_unique<T>();
      _instance = service.get();
      keep(std::move(service));
    }
    return *_instance;
  }

  ~Service() override { _instance = nullptr; }

private:
  static inline T* _instance = nullptr;
};

}  // namespace tib
