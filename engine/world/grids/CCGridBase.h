#pragma once

#include <vector>

#include "engine/core/director/CCDirector.h"
#include "engine/core/support/Types.h"

namespace tib {

class CCGLProgram;
class CCGrabber;
class CCTexture2D;

/// Lets an effect deform a node's picture. While the grid is active, what is drawn between `beforeDraw` and
/// `afterDraw` goes into a texture, which then reaches the screen through a mesh. Subclasses lay that out.
class CCGridBase : public Object {
public:
  /// As many as 16-bit indices reach.
  static constexpr size_t maxVertices = 65536;

  /// The size is in cells. Both fail for a negative one, and for one that needs over `maxVertices`.
  bool initWithSize(Size gridSize);
  bool initWithSize(Size gridSize, CCTexture2D* texture, bool flipped);
  std::string description() const override;

  bool active() const { return _active; }
  void setActive(bool active);
  virtual void beforeDraw();
  virtual void afterDraw(CCNode* node);
  void set2DProjection();

  // These three raise an `Exception` in a grid without a layout.

  void blit();
  /// Spends one of the `reuseGrid` turns to make the deformed mesh the one from which effects start.
  void reuse();
  /// Builds the mesh anew, undeformed.
  void calculateVertexPoints();

  /// How many further effects take this grid over instead of making their own.
  int reuseGrid() const { return _reuseGrid; }
  void setReuseGrid(int times) { _reuseGrid = times; }
  Size gridSize() const { return _gridSize; }
  int columns() const;
  int rows() const;
  /// The size of a cell, in points.
  Point step() const { return _step; }
  void setStep(Point step) { _step = step; }
  bool isTextureFlipped() const { return _isTextureFlipped; }
  void setIsTextureFlipped(bool flipped);
  CCTexture2D* texture() const;
  void setTexture(CCTexture2D* texture);
  CCGrabber* grabber() const;
  void setGrabber(CCGrabber* grabber);
  CCGLProgram* shaderProgram() const;
  void setShaderProgram(CCGLProgram* program);

protected:
  virtual double vertexCount() const;
  /// Appends the vertices and the indices of the undeformed mesh.
  virtual void layOutMesh();
  /// Where the grid's lines cross.
  ccVertex3F crossing(int x, int y) const;

  std::vector<ccVertex3F> _vertices;
  std::vector<ccVertex3F> _originalVertices;
  std::vector<uint16_t> _indices;

private:
  bool acceptSize(Size gridSize);
  void requireLayout() const;

  bool _active = false;
  int _reuseGrid = 0;
  Size _gridSize;
  Point _step;
  bool _isTextureFlipped = false;
  std::vector<ccTex2F> _texCoordinates;
  Ref<CCTexture2D> _texture;
  Ref<CCGrabber> _grabber;
  Ref<CCGLProgram> _shaderProgram;
  CCDirectorProjection _directorProjection = CCDirectorProjection2D;
  /// While drawing: the grid whose texture this one's mesh goes into, if any.
  CCGridBase* _enclosingGrid = nullptr;
};

/// What grids and their actions raise for an operation that only a subclass can answer.
[[noreturn]] void raiseAbstractGrid();

/// Gives the grid `Self` its factories.
template <class Self>
class GridKind : public CCGridBase {
public:
  static Self* gridWithSize(Size gridSize) { return TIB_CREATE(Self, initWithSize(gridSize)); }
  static Self* gridWithSize(Size gridSize, CCTexture2D* texture, bool flipped) {
    return TIB_CREATE(Self, initWithSize(gridSize, texture, flipped));
  }
};

}  // namespace tib
