/*
 * Keeps a spline's control points as boxed values in an object array. Reads clamp their index, so
 * that spline code can ask for neighbours beyond the ends, while changes go through `slot`, which
 * throws instead.
 */
#include "engine/core/actions/CCPointArray.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/base/Exception.h"

namespace tib {

bool CCPointArray::initWithCapacity(size_t capacity) {
  _controlPoints = ObjectArray::arrayWithObjects();
  _controlPoints->objects().reserve(capacity);
  return true;
}

// The two lists share their boxes, but replacing a point puts a new box in one list and leaves the
// other as it was.
CCPointArray* CCPointArray::copy() const {
  CCPointArray* twin = arrayWithCapacity(count());
  twin->_controlPoints->objects() = _controlPoints->objects();
  return twin;
}

Point CCPointArray::getControlPointAtIndex(int64_t index) const {
  if (count() == 0) return {};
  const int64_t last = static_cast<int64_t>(count()) - 1;
  // With four points, index -1 reads point 0 and index 5 reads point 3.
  return dynamic_cast<const BoxedPoint&>(*_controlPoints->objects()[std::clamp<int64_t>(index, 0, last)])
      .point();
}

void CCPointArray::insertControlPoint(Point point, size_t index) {
  _controlPoints->objects().emplace(slot(index, count() + 1), BoxedPoint::valueWithPoint(point));
}

void CCPointArray::replaceControlPoint(Point point, size_t index) {
  *slot(index, count()) = BoxedPoint::valueWithPoint(point);
}

void CCPointArray::removeControlPointAtIndex(size_t index) {
  _controlPoints->objects().erase(slot(index, count()));
}

CCPointArray* CCPointArray::reverse() const {
  CCPointArray* reversed = copy();
  reversed->reverseInline();
  return reversed;
}

void CCPointArray::reverseInline() { std::ranges::reverse(_controlPoints->objects()); }

// The limit is exclusive. With three points an insertion passes 4, so index 3 appends, while
// replacing and removing pass 3 and stop at index 2.
ObjectArray::Objects::iterator CCPointArray::slot(size_t index, size_t limit) {
  if (index >= limit) throw Exception("Range", fmt::format("control point {} is not below {}", index, limit));
  return _controlPoints->objects().begin() + static_cast<ptrdiff_t>(index);
}

}  // namespace tib
