/*
 * Creates contexts on the running host's display, keeps track of the one current on each thread,
 * and passes presented frames on to the host. Contexts of one sharegroup find each other through
 * its member list, which a single mutex guards for all groups. A context gets its compositor when
 * a renderbuffer first takes its storage from a view; until then presenting does nothing.
 */
#include "platform/host/GLContext.h"

#include <cmath>
#include <mutex>

#include "platform/host/Compositor.h"
#include "platform/host/Host.h"
#include "platform/host/View.h"

namespace tib {
namespace {

thread_local Ref<GLContext> currentContext;
std::mutex sharegroupMutex;

}  // namespace

GLContext::GLContext() = default;

GLContext* GLContext::contextWithSharegroup(GLSharegroup* sharegroup) {
  return TIB_CREATE(GLContext, initWithSharegroup(sharegroup));
}

bool GLContext::initWithSharegroup(GLSharegroup* sharegroup) {
  if (!Host::current()) return false;
  _display = Host::current()->glDisplay();
  _sharegroup = sharegroup ? Ref<GLSharegroup>(sharegroup) : allocate<GLSharegroup>();

  // Held across creation as well, so the member whose handle is borrowed cannot be destroyed on
  // another thread meanwhile.
  const std::lock_guard lock(sharegroupMutex);
  std::vector<GLContext*>& members = _sharegroup->_members;
  // Any living member will do to share with. If A and B are members and A goes, the next context
  // shares with B.
  _handle = _display.createContext(members.empty() ? nullptr : members.front()->_handle);
  if (_handle) members.push_back(this);
  return _handle != nullptr;
}

GLContext::~GLContext() {
  // Without a handle the context never joined the group, so there is nothing to undo.
  if (!_handle) return;
  if (_compositor && Host::current()) Host::current()->forgetContext(this);
  const std::lock_guard lock(sharegroupMutex);
  std::erase(_sharegroup->_members, this);
  _display.destroyContext(_handle);
}

GLContext* GLContext::current() { return currentContext; }

bool GLContext::setCurrent(GLContext* context) {
  if (context == currentContext) return true;
  // With a null `context` there is a current one here, since null equal to null has returned
  // above.
  const GLDisplay& display = (context ? context : currentContext.get())->_display;
  // If a context cannot be made current, the thread's reference stays with the earlier one.
  if (!display.makeCurrent(context ? context->_handle : nullptr) && context) return false;
  currentContext = context;
  return true;
}

void GLContext::renderbufferStorageFromDrawable(const View& view) {
  // Points times scale gives pixels, rounded to the nearest: 333 points at scale 1.5 are 499.5, so
  // 500 pixels.
  const Size pixels = view.bounds().size * view.contentScaleFactor();
  const Drawable drawable{static_cast<GLuint>(glInteger(GL_RENDERBUFFER_BINDING)),
                          static_cast<GLsizei>(std::lround(pixels.width)),
                          static_cast<GLsizei>(std::lround(pixels.height)),
                          view.layer().colorFormat == colorFormatRGB565};
  glRenderbufferStorage(GL_RENDERBUFFER, drawable.isRGB565 ? GL_RGB565 : GL_RGBA8_OES, drawable.width,
                        drawable.height);
  if (!_compositor) _compositor = std::make_unique<Compositor>();
  _compositor->setDrawable(drawable);
}

void GLContext::presentRenderbuffer(const PictureChanges& changes) {
  if (_compositor && Host::current()) Host::current()->present(this, changes);
}

}  // namespace tib
