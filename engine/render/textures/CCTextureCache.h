#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/render/textures/CCTexture2D.h"
#include "platform/base/Selector.h"

namespace tib {

class TextureLoader;

/// Every loaded texture under its file's name without the device suffix, so that all who name an image
/// share one. A file that does not load answers null and is reported as a missing resource.
class CCTextureCache : public Object {
public:
  using Callback = std::function<void(CCTexture2D*)>;

  /// The director must have its view by the first call.
  static CCTextureCache* sharedTextureCache();
  static void purgeSharedTextureCache();

  CCTextureCache();
  bool init();
  ~CCTextureCache() override;
  std::string description() const override;

  CCTexture2D* addImage(std::string_view file);
  CCTexture2D* addPVRImage(std::string_view file);
  /// With an empty key the texture is made but not stored.
  CCTexture2D* addCGImage(const Image* image, std::string_view key);

  /// Answers at once for a cached texture, and otherwise on a later turn of the main thread.
  void addImageAsync(std::string_view file, Callback callback);
  void addImageAsync(std::string_view file, Object* target, Selector selector);

  /// Takes the key exactly as it is given.
  CCTexture2D* textureForKey(std::string_view key) const;
  /// Empty for a texture that is not in the cache.
  std::string getTexturePath(const CCTexture2D* texture) const;

  void removeAllTextures();
  /// Drops the textures that nobody else holds.
  void removeUnusedTextures();
  void removeTexture(const CCTexture2D* texture);
  void removeTextureForKey(std::string_view key);

  void dumpCachedTextureInfo() const;
  /// Calls `visit` with every key and its texture, in the order of the keys.
  void forEachTexture(
      const std::function<void(const std::string& key, const CCTexture2D& texture)>& visit) const;

private:
  Ref<CCTexture2D> find(std::string_view key) const;
  Ref<CCTexture2D> store(std::string_view key, CCTexture2D* texture);
  Ref<CCTexture2D> findOrLoad(std::string_view file, CCTexture2D* (*load)(const std::string& key));

  mutable std::mutex _mutex;
  std::map<std::string, Ref<CCTexture2D>, std::less<>> _textures;
  std::unique_ptr<TextureLoader> _loadingQueue;
};

}  // namespace tib
