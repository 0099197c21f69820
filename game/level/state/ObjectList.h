#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/sprites/CCSprite.h"

namespace tib {

/// World objects of one class, owned and in order. A loop over it visits the objects that it held when
/// the loop began, and may add to it.
template <class T = CCSprite>
class ObjectList {
public:
  class Walk {
  public:
    Walk(const ObjectList& list, size_t index) : _list(&list), _index(index) {}
    T& operator*() const { return (*_list)[_index]; }
    void operator++() { ++_index; }
    bool operator!=(const Walk& end) const { return _index < std::min(end._index, _list->count()); }

  private:
    const ObjectList* _list;
    size_t _index;
  };

  Walk begin() const { return {*this, 0}; }
  Walk end() const { return {*this, count()}; }

  size_t count() const { return _objects.size(); }
  T& operator[](size_t index) const { return *_objects[index]; }

  void addObject(T* object) { _objects.emplace_back(object); }
  void removeObject(const T* object) {
    std::erase_if(_objects, [&](const Ref<T>& held) { return held.get() == object; });
  }

private:
  std::vector<Ref<T>> _objects;
};

inline void shiftBy(CCNode& node, Point offset) { node.setPosition(node.position() + offset); }

}  // namespace tib
