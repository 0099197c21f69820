#pragma once

#include "engine/core/actions/CCActionInstant.h"
#include "engine/core/actions/CCActionInterval.h"
#include "engine/world/grids/CCGrid3D.h"

namespace tib {

/// An effect that deforms its node through a grid. The grid stays on, as the last update left it, until a
/// `CCStopGrid`. An effect whose grid cannot be made changes nothing.
class CCGridAction : public CCActionInterval {
public:
  static CCGridAction* actionWithDuration(double duration, Size gridSize);
  bool initWithDuration(double duration, Size gridSize);
  CCActionInterval* copy() const override { return actionWithDuration(duration(), _gridSize); }
  CCActionInterval* reverse() const override;

  /// Raises an `Exception` when the node's grid is to be reused and does not fit this effect.
  void startWithTarget(Object* target) override;
  /// A new one of the effect's kind and size.
  virtual CCGridBase* grid() const { raiseAbstractGrid(); }

  /// In cells.
  Size gridSize() const { return _gridSize; }
  void setGridSize(Size size) { _gridSize = size; }

  // Old names.

  [[deprecated]] static CCGridAction* actionWithSize(Size gridSize, double duration) {
    return actionWithDuration(duration, gridSize);
  }
  [[deprecated]] bool initWithSize(Size gridSize, double duration) {
    return initWithDuration(duration, gridSize);
  }

protected:
  /// Null unless the target has one of this effect's size: a later effect may have replaced it.
  CCGridBase* targetGrid() const;

private:
  Size _gridSize;
};

/// An effect that bends the picture as one sheet.
class CCGrid3DAction : public CCGridAction {
public:
  CCGridBase* grid() const override { return CCGrid3D::gridWithSize(gridSize()); }

  // These are the target's grid's.

  ccVertex3F vertex(Point place) const;
  ccVertex3F originalVertex(Point place) const;
  void setVertex(Point place, ccVertex3F vertex);

protected:
  /// Has `change(vertex, place)` edit every undeformed vertex that is at least `margin` from the border.
  void deform(auto change, int margin = 0) {
    CCGrid3D* mesh = sheet();
    for (int x = margin; mesh && x <= mesh->columns() - margin; ++x) {
      for (int y = margin; y <= mesh->rows() - margin; ++y) {
        const Point place(x, y);
        ccVertex3F corner = mesh->originalVertex(place);
        change(corner, place);
        mesh->setVertex(place, corner);
      }
    }
  }

private:
  CCGrid3D* sheet() const { return dynamic_cast<CCGrid3D*>(targetGrid()); }
};

/// An effect that moves the picture's tiles one by one.
class CCTiledGrid3DAction : public CCGridAction {
public:
  CCGridBase* grid() const override { return CCTiledGrid3D::gridWithSize(gridSize()); }

  // These are the target's grid's.

  ccQuad3 tile(Point cell) const;
  ccQuad3 originalTile(Point cell) const;
  void setTile(Point cell, const ccQuad3& coords);

protected:
  CCTiledGrid3D* tiles() const { return dynamic_cast<CCTiledGrid3D*>(targetGrid()); }

  /// Has `change(tile, cell)` edit every undisplaced tile, column by column.
  void displace(auto change) {
    CCTiledGrid3D* mesh = tiles();
    for (int x = 0; mesh && x < mesh->columns(); ++x) {
      for (int y = 0; y < mesh->rows(); ++y) {
        const Point cell(x, y);
        ccQuad3 corners = mesh->originalTile(cell);
        change(corners, cell);
        mesh->setTile(cell, corners);
      }
    }
  }
};

/// Lets the node draw directly again.
class CCStopGrid : public PlainInstant<CCStopGrid> {
public:
  void startWithTarget(Object* target) override;
};

/// Lets the next effects on the node go on from the picture that its active grid shows.
class CCReuseGrid : public CCActionInstant {
public:
  static CCReuseGrid* actionWithTimes(int times) { return TIB_CREATE(CCReuseGrid, initWithTimes(times)); }
  bool initWithTimes(int times);
  CCReuseGrid* copy() const override { return actionWithTimes(_times); }
  void startWithTarget(Object* target) override;

private:
  int _times = 0;
};

}  // namespace tib
