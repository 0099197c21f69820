/*
 * Keeps one texture per key in a map and loads a file on a miss. The synchronous calls run find,
 * load and store in `findOrLoad` on the caller's thread; `addImageAsync` has the loading queue run
 * the same sequence and posts the result to the main loop. One mutex guards the map. `findOrLoad`
 * does not hold it while a file loads, so two threads may load the same file, and `store` settles
 * which texture stays.
 */
#include "engine/render/textures/CCTextureCache.h"

#include "engine/core/director/CCDirector.h"
#include "engine/core/support/EngineLog.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/gl/CCGLView.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/textures/TextureLoader.h"
#include "platform/base/RunLoop.h"
#include "platform/host/GL.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

Ref<CCTextureCache> shared;

bool isPVRFile(std::string_view path) {
  return endsWithIgnoringCase(path, ".pvr") || endsWithIgnoringCase(path, ".pvr.gz") ||
         endsWithIgnoringCase(path, ".pvr.ccz");
}

CCTexture2D* loadPVR(const std::string& key) { return TIB_CREATE(CCTexture2D, initWithPVRFile(key)); }

CCTexture2D* loadAnyFormat(const std::string& key) {
  // The path lookup fills this in, so it must run before the texture is made from the image.
  ccResolutionType resolutionType = kCCResolutionUnknown;
  const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(key, &resolutionType);
  if (path.empty()) return nullptr;
  if (isPVRFile(path)) return loadPVR(key);
  const std::optional<Image> image = loadImage(path);
  return image ? TIB_CREATE(CCTexture2D, initWithCGImage(&*image, resolutionType)) : nullptr;
}

}  // namespace

CCTextureCache* CCTextureCache::sharedTextureCache() {
  if (!shared) {
    // Nothing may stay pooled: a purge must delete the textures while their context is still there.
    const ReleasePool pool;
    shared = create<CCTextureCache>();
  }
  return shared;
}

void CCTextureCache::purgeSharedTextureCache() {
  // A queued job holds a reference to the cache, so clearing `shared` alone could leave the cache
  // and its textures alive until that job was done.
  if (shared) shared->_loadingQueue->finish();
  shared = nullptr;
}

// Defined here because the header only declares `TextureLoader`, and the `unique_ptr` to it needs
// the whole type to delete it.
CCTextureCache::CCTextureCache() = default;
CCTextureCache::~CCTextureCache() = default;

bool CCTextureCache::init() {
  const CCGLView* view = CCDirector::sharedDirector()->openGLView();
  // The loading context joins the view's sharegroup, which is what makes a texture created on the
  // loading thread usable in the view's context. Without a view the queue is still made, with a
  // null context.
  GLContext* context = view ? GLContext::contextWithSharegroup(view->context()->sharegroup()) : nullptr;
  _loadingQueue = std::make_unique<TextureLoader>(context);
  return true;
}

std::string CCTextureCache::description() const {
  const std::lock_guard lock(_mutex);
  std::string keys;
  for (const auto& [key, texture] : _textures) keys += (keys.empty() ? "" : ", ") + key;
  return fmt::format("<{} | num of textures =  {} | keys: ({})>", classAndAddress(), _textures.size(), keys);
}

CCTexture2D* CCTextureCache::addImage(std::string_view file) { return findOrLoad(file, loadAnyFormat); }

CCTexture2D* CCTextureCache::addPVRImage(std::string_view file) { return findOrLoad(file, loadPVR); }

// The key is used as it stands, without `standarizePath`. When it is already taken, `image` is
// ignored and the stored texture is answered.
CCTexture2D* CCTextureCache::addCGImage(const Image* image, std::string_view key) {
  if (CCTexture2D* cached = find(key)) return cached;
  CCTexture2D* texture = TIB_CREATE(CCTexture2D, initWithCGImage(image, kCCResolutionUnknown));
  return texture && !key.empty() ? store(key, texture).get() : texture;
}

// For a cached texture the callback runs before this returns, on the caller's thread.
void CCTextureCache::addImageAsync(std::string_view file, Callback callback) {
  const std::string key = CCFileUtils::sharedFileUtils()->standarizePath(file);
  if (const Ref<CCTexture2D> cached = find(key)) return callback(cached);

  // Both are set up on first use, which must not fall to the loading thread.
  CCConfiguration::sharedConfiguration()->getOpenGLvariables();
  CCShaderCache::sharedShaderCache();

  _loadingQueue->add([cache = Ref(this), key, callback = std::move(callback)](bool hasContext) mutable {
    Ref<CCTexture2D> texture;
    if (hasContext) {
      // Drains what loading leaves in the pool on this thread; `texture` holds its own reference
      // and survives it.
      const ReleasePool pool;
      texture = cache->findOrLoad(key, loadAnyFormat);
      // The main thread uses the texture from another context, so the upload has to be complete
      // before the result is posted.
      glFinish();
    }
    // Everything that the job holds moves on, so that no last reference goes on this thread.
    RunLoop::main().post([cache = std::move(cache), callback = std::exchange(callback, nullptr),
                          texture = std::move(texture), hasContext] {
      // A load that failed still calls back, with null. Without a context the callback is released
      // uncalled.
      if (hasContext) callback(texture);
    });
  });
}

void CCTextureCache::addImageAsync(std::string_view file, Object* target, Selector selector) {
  addImageAsync(file,
                [held = Ref(target), selector](CCTexture2D* texture) { selector.perform(held, texture); });
}

// `load` gets the standardised key, while a failure is reported under the name the caller gave.
// Failures are not stored, so the next request for the same file tries again.
Ref<CCTexture2D> CCTextureCache::findOrLoad(std::string_view file, CCTexture2D* (*load)(const std::string&)) {
  const std::string key = CCFileUtils::sharedFileUtils()->standarizePath(file);
  if (Ref<CCTexture2D> cached = find(key)) return cached;
  if (CCTexture2D* texture = load(key)) return store(key, texture);
  reportMissingResource(file);
  return nullptr;
}

// The reference is taken while the lock is held, so a removal on another thread cannot delete the
// texture between the lookup and its use.
Ref<CCTexture2D> CCTextureCache::find(std::string_view key) const {
  const std::lock_guard lock(_mutex);
  const auto found = _textures.find(key);
  return found != _textures.end() ? found->second : nullptr;
}

Ref<CCTexture2D> CCTextureCache::store(std::string_view key, CCTexture2D* texture) {
  const std::lock_guard lock(_mutex);
  // When both threads loaded the same file, the first one's texture is the one that everybody gets.
  return _textures.try_emplace(std::string(key), texture).first->second;
}

CCTexture2D* CCTextureCache::textureForKey(std::string_view key) const { return find(key); }

std::string CCTextureCache::getTexturePath(const CCTexture2D* texture) const {
  const std::lock_guard lock(_mutex);
  // The search runs from the back, so a texture stored under both "a.png" and "b.png" answers
  // "b.png".
  const auto found = std::find_if(_textures.rbegin(), _textures.rend(),
                                  [&](const auto& entry) { return entry.second == texture; });
  return found != _textures.rend() ? found->first : "";
}

void CCTextureCache::removeAllTextures() {
  const std::lock_guard lock(_mutex);
  _textures.clear();
}

void CCTextureCache::removeUnusedTextures() {
  const std::lock_guard lock(_mutex);
  // A count of 1 is the map's own reference.
  std::erase_if(_textures, [](const auto& entry) { return entry.second->retainCount() == 1; });
}

void CCTextureCache::removeTexture(const CCTexture2D* texture) {
  for (int i = 0; i < 4; ++i) {
    logProgress(
        "-------------------------------------------------------------------Texture oarschloch crash");
  }
  const std::lock_guard lock(_mutex);
  std::erase_if(_textures, [&](const auto& entry) { return entry.second == texture; });
}

void CCTextureCache::removeTextureForKey(std::string_view key) {
  const std::lock_guard lock(_mutex);
  // `erase` gets a real string because `std::map` accepts other key types there only from C++23
  // on, unlike `find`.
  _textures.erase(std::string(key));
}

// `visit` runs with the mutex held, and that mutex is not recursive: a visitor must not call back
// into a method of the cache that locks it.
void CCTextureCache::forEachTexture(
    const std::function<void(const std::string& key, const CCTexture2D& texture)>& visit) const {
  const std::lock_guard lock(_mutex);
  for (const auto& [key, texture] : _textures) visit(key, *texture);
}

void CCTextureCache::dumpCachedTextureInfo() const {
  const std::lock_guard lock(_mutex);
  uint64_t total = 0;
  for (const auto& [key, texture] : _textures) {
    const uint64_t bits = texture->bitsPerPixelForFormat();
    // Counts the base level only. A texture of 1024 by 1024 at 32 bits takes 4194304 bytes and is
    // logged as 4096 KB.
    const uint64_t bytes = texture->pixelsWide() * texture->pixelsHigh() * bits / 8;
    // Summed in bytes, so the total can exceed the sum of the rounded KB figures above it.
    total += bytes;
    logEngine("\"{}\"\trc={}\tid={}\t{} x {}\t@ {} bpp =>\t{} KB", key, texture->retainCount(),
              texture->name(), texture->pixelsWide(), texture->pixelsHigh(), bits, bytes / 1024);
  }
  logEngine("CCTextureCache dumpDebugInfo:\t{} textures,\tfor {} KB ({:.2f} MB)", _textures.size(),
            total / 1024, static_cast<float>(total) / (1024 * 1024));
}

}  // namespace tib
