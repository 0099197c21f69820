#pragma once

#include <memory>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/host/GLDisplay.h"
#include "platform/host/PixelBox.h"

namespace tib {

class Compositor;
class GLContext;
class View;

/// The contexts that see each other's textures, buffers and programs.
class GLSharegroup : public Object {
private:
  friend class GLContext;
  std::vector<GLContext*> _members;
};

/// An OpenGL ES 2 context of the running host. Each thread has at most one current, and keeps it alive.
class GLContext : public Object {
public:
  /// With no sharegroup it starts a new one. Null when there is no host or the driver refuses.
  static GLContext* contextWithSharegroup(GLSharegroup* sharegroup);
  bool initWithSharegroup(GLSharegroup* sharegroup);
  GLContext();
  ~GLContext() override;

  static GLContext* current();
  /// Null leaves this thread without a context.
  static bool setCurrent(GLContext* context);

  GLSharegroup* sharegroup() const { return _sharegroup; }

  /// Gives the bound renderbuffer the size and colour format of the view's layer.
  void renderbufferStorageFromDrawable(const View& view);
  /// Shows the renderbuffer that has its storage from the view, where it changed since it was last shown.
  /// The GL state stays as it was.
  void presentRenderbuffer(const PictureChanges& changes = PictureChanges::everything());
  /// For the host. Null until there is such a renderbuffer.
  Compositor* compositor() const { return _compositor.get(); }

private:
  GLDisplay _display;
  void* _handle = nullptr;
  Ref<GLSharegroup> _sharegroup;
  std::unique_ptr<Compositor> _compositor;
};

}  // namespace tib
