#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tib {

/// Keeps a handler connected to its signal for as long as it exists. Either may go first.
using Subscription = std::shared_ptr<void>;

/// A list of handlers, called oldest first. Handlers may subscribe and unsubscribe while it is being sent.
template <class... Arguments>
class Signal {
public:
  using Handler = std::function<void(Arguments...)>;

  [[nodiscard]] Subscription subscribe(Handler handler) {
    auto subscription = std::make_shared<Handler>(std::move(handler));
    const std::lock_guard lock(_mutex);
    std::erase_if(_handlers, [](const auto& entry) { return entry.expired(); });
    _handlers.push_back(subscription);
    return subscription;
  }

  void send(Arguments... arguments) const {
    // A copy per call would allocate in every frame; nested sends share this one as a stack.
    static thread_local std::vector<std::weak_ptr<Handler>> pending;
    struct Unwind {
      size_t start = pending.size();
      ~Unwind() { pending.resize(start); }
    } const unwind;
    {
      const std::lock_guard lock(_mutex);
      pending.insert(pending.end(), _handlers.begin(), _handlers.end());
    }
    for (size_t i = unwind.start; i < pending.size(); ++i) {
      if (const auto handler = pending[i].lock()) (*handler)(arguments...);
    }
  }

private:
  mutable std::mutex _mutex;
  std::vector<std::weak_ptr<Handler>> _handlers;
};

}  // namespace tib
