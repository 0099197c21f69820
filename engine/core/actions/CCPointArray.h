#pragma once

#include "platform/base/ObjectArray.h"

namespace tib {

/// The control points of a spline. Changing it at an index that it does not have raises an `Exception`.
class CCPointArray : public Object {
public:
  static CCPointArray* arrayWithCapacity(size_t capacity) {
    return TIB_CREATE(CCPointArray, initWithCapacity(capacity));
  }
  bool init() { return initWithCapacity(50); }
  bool initWithCapacity(size_t capacity);
  /// Has a list of its own.
  CCPointArray* copy() const;

  size_t count() const { return _controlPoints->objects().size(); }
  /// An index beyond either end answers the point at that end; an empty array the origin.
  Point getControlPointAtIndex(int64_t index) const;
  void addControlPoint(Point point) { insertControlPoint(point, count()); }
  void insertControlPoint(Point point, size_t index);
  void replaceControlPoint(Point point, size_t index);
  void removeControlPointAtIndex(size_t index);

  CCPointArray* reverse() const;
  void reverseInline();

  /// A list of `BoxedPoint`.
  ObjectArray* controlPoints() const { return _controlPoints; }
  void setControlPoints(ObjectArray* points) { _controlPoints = points; }

private:
  ObjectArray::Objects::iterator slot(size_t index, size_t limit);

  Ref<ObjectArray> _controlPoints;
};

}  // namespace tib
