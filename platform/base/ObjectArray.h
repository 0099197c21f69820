#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace tib {

/// A list of objects that is itself an object, so that it can be shared and archived.
class ObjectArray : public Object {
public:
  using Objects = std::vector<Ref<Object>>;

  static ObjectArray* arrayWithObjects(Objects objects = {}) {
    return TIB_CREATE(ObjectArray, initWithObjects(std::move(objects)));
  }

  bool initWithObjects(Objects objects) {
    _objects = std::move(objects);
    return true;
  }

  Objects& objects() { return _objects; }
  const Objects& objects() const { return _objects; }

private:
  Objects _objects;
};

/// A point in a form that a list of objects can hold.
class BoxedPoint : public Object {
public:
  static BoxedPoint* valueWithPoint(Point point) { return TIB_CREATE(BoxedPoint, initWithPoint(point)); }

  bool initWithPoint(Point point) {
    _point = point;
    return true;
  }

  Point point() const { return _point; }

  bool isEqual(const Object* other) const override {
    const auto* box = dynamic_cast<const BoxedPoint*>(other);
    return box && box->_point == _point;
  }

private:
  Point _point;
};

}  // namespace tib
