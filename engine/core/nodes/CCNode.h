#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/Selector.h"

namespace tib {

class CCAction;
class CCActionManager;
class CCArray;
class CCCamera;
class CCGLProgram;
class CCGridBase;
class CCScheduler;
class Touch;

inline constexpr int64_t kCCNodeTagInvalid = -1;

/// An element of the scene graph. It places and draws its children, and is the handle through which
/// timers and actions run; those rest while the node is outside the running scene.
class CCNode : public Updatable {
public:
  static CCNode* node() { return create<CCNode>(); }
  virtual bool init();
  ~CCNode() override;

  std::string description() const override;
  void setValueForKey(float value, std::string_view key) override;

  // Placement: points in the parent's space, and degrees clockwise.

  Point position() const { return _position; }
  virtual void setPosition(Point position);
  float rotation() const { return _rotationX; }
  virtual void setRotation(float degrees);
  float rotationX() const { return _rotationX; }
  virtual void setRotationX(float degrees);
  float rotationY() const { return _rotationY; }
  virtual void setRotationY(float degrees);
  float scale() const { return _scaleX; }
  virtual void setScale(float scale);
  float scaleX() const { return _scaleX; }
  virtual void setScaleX(float scale);
  float scaleY() const { return _scaleY; }
  virtual void setScaleY(float scale);
  float skewX() const { return _skewX; }
  virtual void setSkewX(float degrees);
  float skewY() const { return _skewY; }
  virtual void setSkewY(float degrees);
  float vertexZ() const { return _vertexZ; }
  virtual void setVertexZ(float depth) { _vertexZ = depth; }

  /// 0 to 1 across the content.
  Point anchorPoint() const { return _anchorPoint; }
  virtual void setAnchorPoint(Point anchor);
  Point anchorPointInPoints() const { return _anchorPointInPoints; }
  bool ignoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
  virtual void setIgnoreAnchorPointForPosition(bool ignore);
  virtual Size contentSize() const { return _contentSize; }
  Size contentSizeNeu() const;
  virtual void setContentSize(Size size);
  bool visible() const { return _visible; }
  /// Hiding a running node withdraws the touches of the delegates that hold a press under it
  /// (`holdsPressUnder`), even if it is shown again before they end.
  virtual void setVisible(bool visible);
  /// Whether a press that this node, as a touch delegate, is holding lies on or under `node`.
  virtual bool holdsPressUnder(const CCNode& /*node*/) const { return false; }

  /// In the parent's space.
  Rect boundingBox() const;
  /// The same, with the content measured in the 480 by 320 design space.
  Rect boundingBox2() const;

  // Spaces. The forms ending in AR measure from the anchor.

  virtual const AffineTransform& nodeToParentTransform() const;
  const AffineTransform& parentToNodeTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const;
  Point convertToNodeSpace(Point world) const;
  Point convertToWorldSpace(Point local) const;
  Point convertToNodeSpaceAR(Point world) const;
  Point convertToWorldSpaceAR(Point local) const;
  Point convertToWindowSpace(Point local) const;
  Point convertTouchToNodeSpace(const Touch* touch) const;
  Point convertTouchToNodeSpaceAR(const Touch* touch) const;

  // The tree. A subclass that overrides one form of an operation brings in the others with `using`.

  CCNode* parent() const { return _parent; }
  virtual void setParent(CCNode* parent) { _parent = parent; }
  /// Null until the first child.
  CCArray* children() const;
  size_t childCount() const;
  CCNode* childAt(size_t index) const;
  CCNode* getChildByTag(int64_t tag) const;

  /// Ignores null, and a child that already has a parent.
  virtual void addChild(CCNode* child, int64_t z, int64_t tag);
  void addChild(CCNode* child, int64_t z);
  void addChild(CCNode* child);

  void removeFromParent() { removeFromParentAndCleanup(true); }
  virtual void removeFromParentAndCleanup(bool cleanup);
  void removeChild(CCNode* child) { removeChild(child, true); }
  virtual void removeChild(CCNode* child, bool cleanup);
  void removeChildByTag(int64_t tag, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);

  int64_t zOrder() const { return _zOrder; }
  void setZOrder(int64_t z);
  /// Stores the order without telling the parent.
  void _setZOrder(int64_t z) { _zOrder = z; }
  virtual void reorderChild(CCNode* child, int64_t z);
  virtual void sortAllChildren();
  uint64_t orderOfArrival() const { return _orderOfArrival; }
  void setOrderOfArrival(uint64_t order) { _orderOfArrival = order; }

  int64_t tag() const { return _tag; }
  void setTag(int64_t tag) { _tag = tag; }
  void* userData() const { return _userData; }
  void setUserData(void* data) { _userData = data; }
  Object* userObject() const { return _userObject; }
  void setUserObject(Object* object) { _userObject = object; }

  // Life in the running scene.

  bool isRunning() const { return _isRunning; }
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  /// Ends the actions and timers of the whole subtree, which would otherwise keep it alive.
  virtual void cleanup();

  // Drawing.

  virtual void visit();
  virtual void draw() {}
  void transform();
  void transformAncestors();
  /// Made on first use.
  CCCamera* camera();
  CCGridBase* grid() const;
  void setGrid(CCGridBase* grid);
  CCGLProgram* shaderProgram() const;
  void setShaderProgram(CCGLProgram* program);
  int glServerState() const { return _glServerState; }
  void setGlServerState(int state) { _glServerState = state; }

  // Actions.

  CCActionManager* actionManager() const;
  void setActionManager(CCActionManager* manager);
  CCAction* runAction(CCAction* action);
  void stopAllActions();
  void stopAction(CCAction* action);
  void stopActionByTag(int64_t tag);
  CCAction* getActionByTag(int64_t tag) const;
  size_t numberOfRunningActions() const;

  // Timers, in seconds.

  CCScheduler* scheduler() const;
  void setScheduler(CCScheduler* scheduler);
  void scheduleUpdate() { scheduleUpdateWithPriority(0); }
  void scheduleUpdateWithPriority(int64_t priority);
  void unscheduleUpdate();
  void schedule(Selector selector, double interval = 0);
  void schedule(Selector selector, double interval, uint32_t repeat, double delay);
  void scheduleOnce(Selector selector, double delay);
  void unschedule(Selector selector);
  void unscheduleAllSelectors();
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // Old names.

  [[deprecated]] bool isRelativeAnchorPoint() const { return !ignoreAnchorPointForPosition(); }
  [[deprecated]] void setIsRelativeAnchorPoint(bool relative) { setIgnoreAnchorPointForPosition(!relative); }

protected:
  void childrenAlloc();
  void insertChild(CCNode* child, int64_t z);
  void detachChild(CCNode* child, bool cleanup);
  bool isReorderChildDirty() const { return _isReorderChildDirty; }
  void setReorderChildDirty(bool dirty) { _isReorderChildDirty = dirty; }
  /// What surrounds the drawing in a `visit`: a pushed matrix with the node's transform, and its grid.
  /// A grid starts from a fresh matrix, to which the ancestors' transforms can be applied again.
  void beginVisit(bool gridSeesAncestors = false);
  void endVisit();
  bool hasActiveGrid() const;

private:
  /// Stores a field on which the transforms depend.
  template <class Field>
  void setPlacement(Field& field, Field value) {
    field = value;
    _isTransformDirty = _isInverseDirty = true;
  }

  void updateAnchorPointInPoints();
  void updateTransformToParent() const;

  // What every frame reads comes first, in as few cache lines as possible.
  float _rotationX = 0;
  float _rotationY = 0;
  float _scaleX = 1;
  float _scaleY = 1;
  float _vertexZ = 0;
  float _skewX = 0;
  float _skewY = 0;
  mutable bool _isTransformDirty = true;
  mutable bool _isInverseDirty = true;
  bool _isRunning = false;
  bool _visible = true;
  bool _ignoreAnchorPointForPosition = false;
  bool _isReorderChildDirty = false;
  Point _position;
  Point _anchorPointInPoints;
  CCNode* _parent = nullptr;
  mutable AffineTransform _transform;

  Point _anchorPoint;
  Size _contentSize;
  mutable AffineTransform _inverse;
  Ref<CCCamera> _camera;
  Ref<CCGridBase> _grid;
  int64_t _zOrder = 0;
  Ref<CCArray> _children;
  int64_t _tag = kCCNodeTagInvalid;
  void* _userData = nullptr;
  Ref<Object> _userObject;
  Ref<CCGLProgram> _shaderProgram;
  int _glServerState = 0;
  uint64_t _orderOfArrival = 0;
  Ref<CCScheduler> _scheduler;
  Ref<CCActionManager> _actionManager;
};

}  // namespace tib
