/*
 * Draws a node into a texture and then draws that texture on a mesh whose vertices effects may
 * move. initWithSize prepares the texture, the grabber and the mesh; for each frame, beforeDraw
 * redirects the drawing and afterDraw restores the target and draws the mesh. Texture coordinates
 * stay as laid out while vertices move, which is what bends the picture. Grids may nest:
 * `grabbingGrid` is the innermost one being filled, and each grid remembers the one around it.
 */
#include "engine/world/grids/CCGridBase.h"

#include <fmt/core.h>

#include "engine/core/math/MatrixStack.h"
#include "engine/core/nodes/CCNode.h"
#include "engine/core/support/PowerOfTwo.h"
#include "engine/render/gl/CCCamera.h"
#include "engine/render/gl/CCGLView.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/textures/CCTexture2D.h"
#include "engine/render/textures/TextureSupport.h"
#include "engine/world/grids/CCGrabber.h"
#include "platform/base/Exception.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

/// The grid into whose texture everything is being drawn.
CCGridBase* grabbingGrid = nullptr;

CCTexture2D* makeScreenTexture() {
  const CCDirector* director = CCDirector::sharedDirector();
  const Size window = director->winSizeInPixels();
  // A window of 960 by 640 gets a texture of 1024 by 1024, of which the window's size is the
  // content.
  const size_t width = nextPowerOfTwo(truncated<uint64_t>(window.width));
  const size_t height = nextPowerOfTwo(truncated<uint64_t>(window.height));
  // Null makes initWithSize fail. The check for a view must also precede its use below.
  if (!director->openGLView() || !isPossibleTextureSize(width, height)) return nullptr;

  const bool is16Bit = director->openGLView()->pixelFormat() == colorFormatRGB565;
  const CCTexture2DPixelFormat format =
      is16Bit ? kCCTexture2DPixelFormat_RGB565 : kCCTexture2DPixelFormat_RGBA8888;
  const Bytes blank(width * height * pixelFormatInfo(format).bytesPerPixel);
  return TIB_CREATE(CCTexture2D, initWithData(blank.data(), format, width, height, window));
}

void lookThroughCamera(CCNode& node) {
  if (!node.camera()->dirty()) return;
  const auto x = static_cast<float>(node.anchorPointInPoints().x);
  const auto y = static_cast<float>(node.anchorPointInPoints().y);
  // Moving to the anchor point and back makes it the origin for the camera. Nothing is pushed
  // here, so the change stays in the current matrix.
  ccMatrixStackTranslate(x, y, 0);
  node.camera()->locate();
  ccMatrixStackTranslate(-x, -y, 0);
}

}  // namespace

void raiseAbstractGrid() { throw Exception("GridBase", "Abstract class needs implementation"); }

bool CCGridBase::initWithSize(Size gridSize) {
  // The size is tested first, so that a hopeless one does not cost a texture as large as the
  // screen.
  return acceptSize(gridSize) && initWithSize(gridSize, makeScreenTexture(), false);
}

bool CCGridBase::initWithSize(Size gridSize, CCTexture2D* texture, bool flipped) {
  if (!texture || !acceptSize(gridSize)) return false;
  _texture = texture;
  _isTextureFlipped = flipped;
  const Size picture = texture->contentSize();
  // The size of a cell: a picture 480 wide in 12 columns gives 40. The lower bound of 1 avoids
  // dividing by zero for a grid without columns or rows.
  _step = {picture.width / std::max(gridSize.width, 1.0), picture.height / std::max(gridSize.height, 1.0)};
  _grabber = create<CCGrabber>();
  // Raises an `Exception` when GL cannot draw into the texture, so this can throw as well as
  // return false.
  _grabber->grab(texture);
  _shaderProgram = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
  // Comes last because it reads the texture, the step and the flipping set above.
  calculateVertexPoints();
  return true;
}

bool CCGridBase::acceptSize(Size gridSize) {
  // Stored before the test, because vertexCount works from it; a refused size therefore remains
  // set. The count is a double, so large products cannot overflow, and the sides are tested first
  // to keep them in range. The limit matters because the mesh is indexed with 16 bits.
  _gridSize = gridSize;
  return Rect(0, 0, maxVertices, maxVertices).contains({gridSize.width, gridSize.height}) &&
         vertexCount() <= maxVertices;
}

std::string CCGridBase::description() const {
  return fmt::format("<{} | Dimensions = {}x{}>", classAndAddress(), columns(), rows());
}

int CCGridBase::columns() const { return truncated(_gridSize.width); }

int CCGridBase::rows() const { return truncated(_gridSize.height); }

void CCGridBase::setActive(bool active) {
  _active = active;
  if (active) return;
  CCDirector* director = CCDirector::sharedDirector();
  director->setProjection(director->projection());
}

void CCGridBase::setIsTextureFlipped(bool flipped) {
  // Laying out again also discards any deformation, so an unchanged value must not trigger it.
  if (std::exchange(_isTextureFlipped, flipped) != flipped) calculateVertexPoints();
}

// A point becomes one pixel of the texture, which is how the mesh reads it back.
void CCGridBase::set2DProjection() {
  const Size window = CCDirector::sharedDirector()->winSizeInPixels();
  glViewport(0, 0, truncated(window.width), truncated(window.height));
  kmMat4 ortho;
  ccMat4MakeOrtho(ortho, 0, static_cast<float>(window.width), 0, static_cast<float>(window.height), -1, 1);
  ccMatrixStackSelectMode(MatrixMode::projection);
  ccMatrixStackLoadIdentity();
  ccMatrixStackMultiply(ortho);
  ccMatrixStackSelectMode(MatrixMode::modelView);
  ccMatrixStackLoadIdentity();
  glCacheProjectionHook();
}

void CCGridBase::beforeDraw() {
  _directorProjection = CCDirector::sharedDirector()->projection();
  // If grid B is drawn inside grid A, B keeps A here and puts it back in afterDraw. Without that
  // call, `grabbingGrid` would go on pointing at this grid.
  _enclosingGrid = std::exchange(grabbingGrid, this);
  set2DProjection();
  _grabber->beforeRender(_texture);
}

void CCGridBase::afterDraw(CCNode* node) {
  // Gives back the previous framebuffer first, so that the mesh lands in the enclosing grid's
  // texture or on the screen and not in its own.
  _grabber->afterRender(_texture);
  grabbingGrid = std::exchange(_enclosingGrid, nullptr);
  if (grabbingGrid) {
    // The enclosing grid is still being filled, so its projection is needed here and not the
    // director's.
    grabbingGrid->set2DProjection();
  } else {
    CCDirector::sharedDirector()->setProjection(_directorProjection);
  }
  // Has to follow set2DProjection, which resets the model view matrix and would wipe out the
  // camera.
  lookThroughCamera(*node);
  glCacheBindTexture(_texture->name());
  // Whatever the node drew last has left its own blending behind.
  glCacheBlendFunc(blendPremultiplied);
  blit();
}

void CCGridBase::blit() {
  requireLayout();
  glCacheEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
  _shaderProgram->use();
  _shaderProgram->setUniformsForBuiltins();
  // These are pointers into the vectors, which GL reads at the draw call; the vectors must not
  // change in between. A buffer bound to GL_ARRAY_BUFFER would turn the pointers into offsets.
  glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, 0, _vertices.data());
  glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, _texCoordinates.data());
  // On false the mesh is neither drawn nor counted.
  if (!frameDamage().noteDrawAnywhere(digestOf(std::span(_vertices)))) return;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, _indices.data());
  ++ccNumberOfDraws;
}

void CCGridBase::reuse() {
  requireLayout();
  if (_reuseGrid < 1) return;
  // The present shape becomes the undeformed one, so the next effect, which starts from the
  // original vertices, builds on it. Each reuse takes one from the count that CCReuseGrid raised.
  _originalVertices = _vertices;
  --_reuseGrid;
}

void CCGridBase::calculateVertexPoints() {
  _vertices.clear();
  _indices.clear();
  layOutMesh();
  // Effects compute from this copy, so their changes do not pile up from update to update.
  _originalVertices = _vertices;

  const auto width = static_cast<float>(_texture->pixelsWide());
  const auto height = static_cast<float>(_texture->pixelsHigh());
  const auto top = static_cast<float>(_texture->contentSizeInPixels().height);
  _texCoordinates.clear();
  for (const ccVertex3F& vertex : _vertices) {
    // Divides by the full texture and not by its content: x = 960 in a texture 1024 wide gives
    // 0.9375. Flipping mirrors within the content: with a top of 640 and a height of 1024, y = 0
    // gives 0.625 and y = 640 gives 0.
    _texCoordinates.push_back({vertex.x / width, (_isTextureFlipped ? top - vertex.y : vertex.y) / height});
  }
}

ccVertex3F CCGridBase::crossing(int x, int y) const {
  return {static_cast<float>(x * _step.x), static_cast<float>(y * _step.y), 0};
}

double CCGridBase::vertexCount() const { raiseAbstractGrid(); }

void CCGridBase::layOutMesh() { raiseAbstractGrid(); }

// The result is ignored; the call is made for the exception that a grid without a layout of its
// own raises.
void CCGridBase::requireLayout() const { vertexCount(); }

CCTexture2D* CCGridBase::texture() const { return _texture; }

void CCGridBase::setTexture(CCTexture2D* texture) { _texture = texture; }

CCGrabber* CCGridBase::grabber() const { return _grabber; }

void CCGridBase::setGrabber(CCGrabber* grabber) { _grabber = grabber; }

CCGLProgram* CCGridBase::shaderProgram() const { return _shaderProgram; }

void CCGridBase::setShaderProgram(CCGLProgram* program) { _shaderProgram = program; }

}  // namespace tib
