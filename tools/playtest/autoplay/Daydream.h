#pragma once

#include <functional>
#include <new>

namespace tib {

class Playtest;

/// Runs `body` in a forked copy of the game and waits for it. The copy draws nothing and never writes the
/// save, and nothing that happens in it happens here. Answers false when it crashed or raised.
bool daydream(Playtest& playtest, const std::function<void()>& body);

void* mapSharedMemory(size_t bytes);
void unmapSharedMemory(void* memory, size_t bytes);

/// The one thing that a daydream can change. It starts as zeros, and only the pages that are used cost
/// memory.
template <class T>
class Remembered {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  Remembered() : _value(static_cast<T*>(mapSharedMemory(sizeof(T)))) {}
  ~Remembered() { unmapSharedMemory(_value, sizeof(T)); }
  Remembered(const Remembered&) = delete;
  Remembered& operator=(const Remembered&) = delete;

  T* operator->() const { return _value; }
  T& operator*() const { return *_value; }

private:
  T* _value;
};

}  // namespace tib
