#pragma once

#include <functional>
#include <memory>

namespace tib {

/// A member that lets its owner hand out tasks without being kept alive by them.
class Lifetime {
public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  /// `task`, which does nothing once the owner is gone.
  std::function<void()> guard(std::function<void()> task) const {
    return [token = std::weak_ptr<void>(_token), task = std::move(task)] {
      if (!token.expired()) task();
    };
  }

private:
  std::shared_ptr<void> _token = std::make_shared<char>();
};

}  // namespace tib
